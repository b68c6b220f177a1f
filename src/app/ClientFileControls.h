#pragma once
// What sits around the client pictures besides the pictures: the "Facet" choice and travel by pointing
// at the radar map (the tile under the pointer in the status bar, a double-click to go there), and the
// "Build from client" button beside the item picture.
class QWidget;

namespace qmk {

class TZYKForm;

// Puts the "Facet" drop-down beside RadarMap (on the Traveling tab when the map is not built), watches
// RadarMap for the pointer, and puts "Build from client" beside ViewPort. Run once, after the tabs are built.
void BuildClientFileControls(TZYKForm& form);

// The chosen facet, 0 Felucca ... 5 Ter Mur; 0 when there is no choice.
int FacetChoice(const QWidget& form);
void SetFacetChoice(QWidget& form, int facet);

}  // namespace qmk
