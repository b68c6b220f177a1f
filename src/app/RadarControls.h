#pragma once
// What sits around the radar map besides the picture: the "Facet" choice, and travel by pointing at the
// map (the tile under the pointer in the status bar, a double-click to go there).
class QWidget;

namespace qmk {

class TZYKForm;

// Puts the "Facet" drop-down beside RadarMap (on the Traveling tab when the map is not built) and
// watches RadarMap for the pointer. Run once, after the tabs are built.
void BuildRadarControls(TZYKForm& form);

// The chosen facet, 0 Felucca ... 5 Ter Mur; 0 when there is no choice.
int FacetChoice(const QWidget& form);
void SetFacetChoice(QWidget& form, int facet);

}  // namespace qmk
