#pragma once
// The main window: thirteen tab sheets, the command sender behind every command button, the options of
// the Setup tab and the start-up sequence.
#include <QMainWindow>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AppServices.h"
#include "console/ArgumentCommands.h"
#include "console/CommandSender.h"
#include "console/FixedCommands.h"
#include "console/SendKeys.h"

class QBoxLayout;
class QTabWidget;

namespace qmk {

class ClientWindowChooser;
class SetupTab;

class TZYKForm final : public QMainWindow {
public:
    explicit TZYKForm(AppServices services, QWidget* parent = nullptr);
    ~TZYKForm() override;

    // Types a fixed command: the command character trimmed, the text, Enter when asked for.
    void SendStuff(std::string_view text);
    // Types a command assembled from pieces (the command character as it stands).
    void SendAssembled(const std::vector<std::string>& pieces);

    void SaveConfigClick();
    void StayOnTopClick();
    // "Build from client" (Item Creation): writes items.txt from the client's tiledata.mul.
    void BuildFromClientClick();

    // Draws the picture of an item into ViewPort (Item Creation tab) and the radar map around
    // CurrentLocation into RadarMap (Traveling tab). The unused argument of DisplayMap is kept because
    // its callers pass 1.
    void RenderID(int itemNumber);
    void DisplayMap(int unused);

    // The catalogues' main-window state: the last chosen item, location and NPC.
    struct LocationFields {
        std::string X, Y, Z;
    };
    std::string CurrentItemId;
    LocationFields CurrentLocation;
    std::string CurrentNpcName;

    // A tab's start-up load, run by FormCreate when the Setup option `option` is checked ("LoadItems", ...).
    // A loader given in AppServices under the same name takes its place (widget tests).
    void RegisterStartupLoader(const char* option, StartupLoader loader);

    // Every status message carries the time it was shown, so a repeated click is visibly a new event.
    void ShowStatus(const QString& message);

    SetupTab* setupTab() const { return setup_; }
    QTabWidget* pageControl() const { return PageControl1; }

private:
    void FormCreate();
    void LoadTheQmkINI();
    void RunStartupLoads();
    void FixedCommandClick(const FixedCommand& command);
    void ArgumentCommandClick(const ArgumentCommand& command);
    void ShowOutcome(const CommandOutcome& outcome);
    QWidget* AddTab(const char* name, const char* caption, QWidget* page = nullptr);
    void BuildTabs();
    // The catalogue part of the Item Creation, Traveling or NPCs tab (ZYKFormCatalogues.cpp).
    void BuildCatalogue(std::string_view tab, QBoxLayout* into);

    AppServices services_;
    std::map<std::string, StartupLoader> tabLoaders_;
    TSendKeys SendKeys;
    CommandSender sender_;
    QTabWidget* PageControl1 = nullptr;
    SetupTab* setup_ = nullptr;
    ClientWindowChooser* windowChooser_ = nullptr;
};

}  // namespace qmk
