/*
 * Builds the main window and wires its parts together. BuildTabs creates every tab, registers each
 * tab's start-up load and connects the Setup controls. FormCreate then loads the settings file
 * into those controls and runs the checked start-up loads, and only then is the window sized and
 * placed. Every command button ends in FixedCommandClick or ArgumentCommandClick, which hand the
 * text to the CommandSender. The sender reads its options from the Setup controls at each send,
 * and results go to the status bar stamped with the time.
 */
#include "ZYKForm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "AboutTab.h"
#include "ClientWindowChooser.h"
#include "AccountsTab.h"
#include "CommandTabs.h"
#include "ItemTemplateTab.h"
#include "FittingScrollArea.h"
#include "Latin1.h"
#include "NpcTemplateTab.h"
#include "ClientFileControls.h"
#include "SetupTab.h"
#include "SettingsFileLabel.h"
#include "WindowPlacement.h"
#include "files/PathText.h"
#include "settings/SettingsFile.h"

namespace qmk {

namespace {

// The start-up loads, in the order they run; each runs only when its Setup option is checked.
constexpr const char* kStartupOrder[] = {"LoadNPCS",       "LoadLocation",    "LoadItems",
                                         "LoadNPCDESCCFG", "LoadACCOUNTSTXT", "LoadITEMDESC"};

QWidget* Scrollable(QWidget* content) { return new FittingScrollArea(content); }

}  // namespace

// The members are initialised in their declared order, services_ before SendKeys and sender_,
// because both are built from the services.
TZYKForm::TZYKForm(AppServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      SendKeys(*services_.windowSystem),
      sender_(SendKeys, *services_.dialogs, [this] {
          // This lambda runs at each send, not here. setup_ is still null during construction and
          // is only set by BuildTabs, so a send reads the Setup controls as they stand at that
          // moment.
          CommandOptions options;
          options.commandCharacter = ToBytes(setup_->CommandCharacter->text());
          options.sendEnter = setup_->SendEnter->isChecked();
          options.critical = setup_->Critical->isChecked();
          options.keyDelayMs = setup_->KeyDelay->value();
          options.clientTitle = ToBytes(setup_->ClientWindowTitle->text());
          return options;
      }) {
    setObjectName(QStringLiteral("ZYKForm"));
    setWindowTitle(QStringLiteral("Quillmark 2.0.2 Beta"));
    // No font of its own: the system's, at whatever size the user has, and the first size follows it.
    sender_.setReporter([this](const CommandOutcome& outcome) { ShowOutcome(outcome); });
    // The tabs must exist before the status bar chooser and FormCreate, because both read controls
    // that BuildTabs creates.
    BuildTabs();
    BuildClientFileControls(*this);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);
    windowChooser_ = new ClientWindowChooser(
        SendKeys, [this] { return sender_.clientTitle(); }, statusBar());
    auto* chooserLabel = new QLabel(QStringLiteral("Commands go to:"), statusBar());
    chooserLabel->setBuddy(windowChooser_);
    statusBar()->addPermanentWidget(chooserLabel);
    statusBar()->addPermanentWidget(windowChooser_);
    // Editing the client window title in Setup refreshes the chooser straight away.
    connect(setup_->ClientWindowTitle, &QLineEdit::textChanged, windowChooser_, &ClientWindowChooser::refresh);
    setup_->setDialogs(services_.dialogs);
    // FormCreate runs after BuildTabs has registered the start-up loaders and connected StayOnTop.
    // A "stay on top" read from the settings file therefore reaches StayOnTopClick through the
    // toggled signal.
    FormCreate();
    // Placement comes last, so the first size covers every tab as built and filled.
    PlaceWindow(this, PageControl1, services_.rememberWindowPlacement);
}

TZYKForm::~TZYKForm() = default;

QWidget* TZYKForm::AddTab(const char* name, const char* caption, QWidget* page) {
    // With no page given, a blank page is made. The caller receives it to lay out its contents, as
    // the Edit Packages tab does.
    if (!page) page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    PageControl1->addTab(page, QString::fromLatin1(caption));
    return page;
}

void TZYKForm::BuildTabs() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFocusPolicy(Qt::NoFocus);
    // The first size fits the whole bar; a window made smaller than that scrolls the bar, but moving
    // through the window with Tab never stops on its arrows.
    PageControl1->setUsesScrollButtons(true);
    PageControl1->tabBar()->setExpanding(false);
    // The scroll arrows are child tool buttons of the tab bar, and they are kept out of the Tab
    // focus chain.
    for (QToolButton* arrow : PageControl1->tabBar()->findChildren<QToolButton*>()) arrow->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(PageControl1);

    AddTab("About", "  About  ", new AboutTab);
    setup_ = new SetupTab;
    // AddTab names the scroll area "Setup", so the tab itself is named afterwards with a different
    // name.
    AddTab("Setup", "  Setup  ", Scrollable(setup_));
    setup_->setObjectName(QStringLiteral("SetupPage"));
    AddSettingsFileLabel(setup_, services_.files.settingsFile);
    connect(setup_->SaveConfig, &QPushButton::clicked, this, &TZYKForm::SaveConfigClick);
    connect(setup_->StayOnTop, &QCheckBox::toggled, this, &TZYKForm::StayOnTopClick);

    const CommandHandlers handlers{[this](const FixedCommand& c) { FixedCommandClick(c); },
                                   [this](const ArgumentCommand& c) { ArgumentCommandClick(c); }};
    struct CommandTab {
        const char* name;
        const char* caption;
    };
    const CommandTab commandTabs[] = {{"Server", "  Server  "},
                                      {"GM", "  GM  "},
                                      {"Player", "  Player  "},
                                      {"Items", "  Item Creation  "},
                                      {"ItemModification", "  Item Modification  "},
                                      {"Traveling", "  Traveling  "},
                                      {"NPCs", "  NPCs  "}};
    for (const CommandTab& tab : commandTabs) {
        auto* content = new QWidget;
        content->setObjectName(QString::fromLatin1(tab.name) + QStringLiteral("Content"));
        auto* layout = new QVBoxLayout(content);
        // The catalogue is added first, so it sits above the command buttons in the same layout.
        // BuildCatalogue adds one only for the Items, Traveling and NPCs tabs.
        BuildCatalogue(tab.name, layout);
        BuildCommandTab(tab.name, content, layout, handlers);
        AddTab(tab.name, tab.caption, Scrollable(content));
    }

    // The two suffix lists exclude each other. Only the user's own changes count: emptying one list
    // from code must not empty the other in turn.
    for (const char* name : {"Magic2", "Magic3"}) {
        auto* list = findChild<QComboBox*>(QString::fromLatin1(name));
        // SuffixListEmptiedBy gives the name of the list to empty. If either combo box is missing,
        // the pair is left unconnected.
        auto* other = findChild<QComboBox*>(ToQString(SuffixListEmptiedBy(name)));
        if (!list || !other) continue;
        auto emptyOther = [other] { other->setEditText(QString()); };
        // textActivated and textEdited fire only on user actions, not on setEditText. Emptying one
        // list from here therefore never empties the other in turn.
        connect(list, &QComboBox::textActivated, this, emptyOther);
        connect(list->lineEdit(), &QLineEdit::textEdited, this, emptyOther);
    }

    // This reads the edit on each call, so both template tabs see the directory as it is when they
    // load, not as it was at construction.
    const auto polServerDirectory = [this] { return PathFromQString(setup_->POLServerDirectory->text()); };
    auto* npcTemplates = new NpcTemplateTab(*services_.dialogs, polServerDirectory);
    AddTab("EditNPCs", "  Edit NPCs  ", npcTemplates);
    // This loader and the ITEMDESC one always return true, so they never stop the start-up
    // sequence.
    RegisterStartupLoader("LoadNPCDESCCFG", [npcTemplates] {
        npcTemplates->LoadNPCDESCThing(1);
        return true;
    });
    AddTab("EditAccounts", "  Edit Accounts  ", new AccountsTab(*this, *setup_, *services_.dialogs));
    QWidget* packages = AddTab("EditPackages", "  Edit Packages  ");
    auto* packagesTree = new QTreeView(packages);
    packagesTree->setObjectName(QStringLiteral("PackagesTreeView"));
    packagesTree->setHeaderHidden(true);
    auto* loadPackages = new QPushButton(QStringLiteral("Load Packages"), packages);
    loadPackages->setObjectName(QStringLiteral("LoadPackages"));
    loadPackages->setEnabled(false);  // nothing lists the packages yet
    auto* packagesLayout = new QVBoxLayout(packages);
    packagesLayout->addWidget(packagesTree, 1);
    packagesLayout->addWidget(loadPackages, 0, Qt::AlignLeft);
    auto* itemTemplates = new ItemTemplateTab(*services_.dialogs, polServerDirectory);
    AddTab("EditItemDesc", "Edit Items", itemTemplates);
    RegisterStartupLoader("LoadITEMDESC", [itemTemplates] {
        itemTemplates->LoadITEMDESCCFGThing();
        return true;
    });

    // The window opens on the About tab.
    PageControl1->setCurrentIndex(0);
}

void TZYKForm::FormCreate() {
    LoadTheQmkINI();
    RunStartupLoads();
}

void TZYKForm::LoadTheQmkINI() {
    // The load starts from the controls' current state rather than an empty Settings. If the file
    // fails, the resulting settings are still applied and the error goes to the status bar.
    Settings settings = setup_->settingsFromControls();
    const SettingsFileResult result = LoadSettingsFile(services_.files.settingsFile, settings);
    setup_->applyToControls(settings);
    SetFacetChoice(*this, settings.facet);
    if (!result.ok) ShowStatus(QString::fromStdString(result.error));
}

void TZYKForm::RunStartupLoads() {
    for (const char* option : kStartupOrder) {
        auto* box = setup_->findChild<QCheckBox*>(QString::fromLatin1(option));
        // A missing or unchecked box skips that load. For example, with only LoadItems and
        // LoadITEMDESC checked, only those two run, in kStartupOrder's order.
        if (!box || !box->isChecked()) continue;
        StartupLoader loader;
        // A loader given in AppServices under the same option name takes precedence over the one
        // the tab registered.
        if (auto given = services_.startupLoaders.find(option); given != services_.startupLoaders.end())
            loader = given->second;
        else if (auto own = tabLoaders_.find(option); own != tabLoaders_.end())
            loader = own->second;
        if (!loader) continue;
        // An error inside one load has been shown by it and ends the sequence; the remaining files can
        // still be loaded with their tabs' Load buttons.
        if (!loader()) break;
    }
}

void TZYKForm::RegisterStartupLoader(const char* option, StartupLoader loader) {
    // A second registration under the same option replaces the first.
    tabLoaders_[option] = std::move(loader);
}

void TZYKForm::StayOnTopClick() {
    // The visibility is read before the flag changes. During FormCreate the window is not shown
    // yet, so it is not shown early.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, setup_->StayOnTop->isChecked());
    if (visible) show();  // changing a window flag hides the window
}

void TZYKForm::SaveConfigClick() {
    Settings settings = setup_->settingsFromControls();
    // The facet choice is not one of the Setup controls, so it is added here before saving.
    settings.facet = FacetChoice(*this);
    const SettingsFileResult result = SaveSettingsFile(services_.files.settingsFile, settings);
    if (!result.ok)
        services_.dialogs->warning("Save Config", "The settings could not be saved.\n\n" + result.error);
    else
        ShowStatus(QStringLiteral("Settings saved to %1.")
                       .arg(QDir::toNativeSeparators(QFileInfo(PathToQString(services_.files.settingsFile)).absoluteFilePath())));
}

void TZYKForm::SendStuff(std::string_view text) { sender_.SendStuff(text); }

void TZYKForm::SendAssembled(const std::vector<std::string>& pieces) { sender_.SendAssembled(pieces); }

void TZYKForm::FixedCommandClick(const FixedCommand& command) {
    if (command.text.empty()) {
        ShowStatus(QStringLiteral("This button has no command."));
    } else if (!command.question.empty()) {
        const CommandOutcome outcome = sender_.SendCritical(command.text, std::string(command.question));
        if (outcome.kind == CommandOutcome::Kind::Declined) ShowOutcome(outcome);
    } else {
        sender_.SendStuff(command.text);
    }
}

void TZYKForm::ArgumentCommandClick(const ArgumentCommand& command) {
    // Compose fills each named argument from its control and yields nothing when a required
    // argument is missing.
    const auto pieces = Compose(command, [this](std::string_view name) { return ArgumentControlText(this, name); });
    if (!pieces) {  // the guard: nothing to send, and the status bar says what is missing
        ShowStatus(ToQString(NothingTypedReason(command)));
        return;
    }
    const CommandOutcome outcome = sender_.SendAssembled(*pieces);
    // The control named in emptied is cleared only when the text was actually typed. A refused or
    // declined send keeps what the user entered.
    if (!command.emptied.empty() && outcome.kind == CommandOutcome::Kind::Typed)
        EmptyArgumentControl(this, command.emptied);
}

void TZYKForm::ShowOutcome(const CommandOutcome& outcome) {
    // The chooser is updated before any message, whatever the outcome.
    windowChooser_->followChoice();
    switch (outcome.kind) {
        case CommandOutcome::Kind::Typed: {
            // Naming the window shows at once when a command went to a window that only looks like the
            // game client's (a browser page about the game, a second client).
            QString message = QStringLiteral("Typed into \"%1\": %2").arg(ToQString(outcome.window), ToQString(outcome.typed));
            if (outcome.skipped > 0)
                message += QStringLiteral("  (%1 character(s) skipped: no key for them on this keyboard layout)")
                               .arg(outcome.skipped);
            ShowStatus(message);
            break;
        }
        case CommandOutcome::Kind::Refused:
            ShowStatus(ToQString(outcome.message));
            break;
        case CommandOutcome::Kind::Declined:
            ShowStatus(QStringLiteral("Nothing typed: the command was not confirmed."));
            break;
        // A guarded outcome adds no message here.
        case CommandOutcome::Kind::Guarded: break;
    }
}

void TZYKForm::ShowStatus(const QString& message) {
    // The stamp is the time as hh:mm:ss plus two spaces, so a repeated identical message still
    // shows as a new one.
    statusBar()->showMessage(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") + message);
}

}  // namespace qmk
