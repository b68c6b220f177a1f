#include "ZYKForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "AboutTab.h"
#include "CommandTabs.h"
#include "Latin1.h"
#include "ClientFileControls.h"
#include "SetupTab.h"
#include "settings/SettingsFile.h"

namespace qmk {

namespace {

// The start-up loads, in the order they run; each runs only when its Setup option is checked.
constexpr const char* kStartupOrder[] = {"LoadNPCS",       "LoadLocation",    "LoadItems",
                                         "LoadNPCDESCCFG", "LoadACCOUNTSTXT", "LoadITEMDESC"};

QWidget* Scrollable(QWidget* content) {
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

}  // namespace

TZYKForm::TZYKForm(AppServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      SendKeys(*services_.windowSystem),
      sender_(SendKeys, *services_.dialogs, [this] {
          CommandOptions options;
          options.commandCharacter = ToBytes(setup_->CommandCharacter->text());
          options.sendEnter = setup_->SendEnter->isChecked();
          options.critical = setup_->Critical->isChecked();
          options.keyDelayMs = setup_->KeyDelay->value();
          return options;
      }) {
    setObjectName(QStringLiteral("ZYKForm"));
    setWindowTitle(QStringLiteral("Quillmark 2.0.2 Beta"));
    // The window's own small type; where the font is missing the system's sans-serif stands in.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);
    sender_.setReporter([this](const CommandOutcome& outcome) { ShowOutcome(outcome); });
    BuildTabs();
    BuildClientFileControls(*this);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);
    resize(700, 301 + statusBar()->sizeHint().height());
    FormCreate();
}

TZYKForm::~TZYKForm() = default;

QWidget* TZYKForm::AddTab(const char* name, const char* caption, QWidget* page) {
    if (!page) page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    PageControl1->addTab(page, QString::fromLatin1(caption));
    return page;
}

void TZYKForm::BuildTabs() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFocusPolicy(Qt::NoFocus);
    // Thirteen tabs do not fit in one row at the window's first size: the bar scrolls instead.
    PageControl1->setUsesScrollButtons(true);
    PageControl1->tabBar()->setExpanding(false);
    setCentralWidget(PageControl1);

    AddTab("About", "  About  ", new AboutTab);
    setup_ = new SetupTab;
    AddTab("Setup", "  Setup  ", Scrollable(setup_));
    setup_->setObjectName(QStringLiteral("SetupPage"));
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
        BuildCommandTab(tab.name, content, layout, handlers);
        AddTab(tab.name, tab.caption, Scrollable(content));
    }

    // The two suffix lists exclude each other. Only the user's own changes count: emptying one list
    // from code must not empty the other in turn.
    for (const char* name : {"Magic2", "Magic3"}) {
        auto* list = findChild<QComboBox*>(QString::fromLatin1(name));
        auto* other = findChild<QComboBox*>(ToQString(SuffixListEmptiedBy(name)));
        if (!list || !other) continue;
        auto emptyOther = [other] { other->setEditText(QString()); };
        connect(list, &QComboBox::textActivated, this, emptyOther);
        connect(list->lineEdit(), &QLineEdit::textEdited, this, emptyOther);
    }

    AddTab("EditNPCs", "  Edit NPCs  ");
    AddTab("EditAccounts", "  Edit Accounts  ");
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
    AddTab("EditItemDesc", "Edit Items");

    PageControl1->setCurrentIndex(0);
}

void TZYKForm::FormCreate() {
    LoadTheQmkINI();
    RunStartupLoads();
}

void TZYKForm::LoadTheQmkINI() {
    Settings settings = setup_->settingsFromControls();
    const SettingsFileResult result = LoadSettingsFile(services_.files.settingsFile, settings);
    setup_->applyToControls(settings);
    SetFacetChoice(*this, settings.facet);
    if (!result.ok) statusBar()->showMessage(ToQString(result.error));
}

void TZYKForm::RunStartupLoads() {
    for (const char* option : kStartupOrder) {
        auto* box = setup_->findChild<QCheckBox*>(QString::fromLatin1(option));
        if (!box || !box->isChecked()) continue;
        StartupLoader loader;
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
    tabLoaders_[option] = std::move(loader);
}

void TZYKForm::StayOnTopClick() {
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, setup_->StayOnTop->isChecked());
    if (visible) show();  // changing a window flag hides the window
}

void TZYKForm::SaveConfigClick() {
    Settings settings = setup_->settingsFromControls();
    settings.facet = FacetChoice(*this);
    const SettingsFileResult result = SaveSettingsFile(services_.files.settingsFile, settings);
    if (!result.ok)
        services_.dialogs->warning("Save Config", "The settings could not be saved.\n\n" + result.error);
    else
        statusBar()->showMessage(QStringLiteral("Settings saved."), 5000);
}

void TZYKForm::SendStuff(std::string_view text) { sender_.SendStuff(text); }

void TZYKForm::SendAssembled(const std::vector<std::string>& pieces) { sender_.SendAssembled(pieces); }

void TZYKForm::FixedCommandClick(const FixedCommand& command) {
    if (!command.question.empty())
        sender_.SendCritical(command.text, std::string(command.question));
    else
        sender_.SendStuff(command.text);
}

void TZYKForm::ArgumentCommandClick(const ArgumentCommand& command) {
    const auto pieces = Compose(command, [this](std::string_view name) { return ArgumentControlText(this, name); });
    if (!pieces) return;  // the guard: nothing to send, nothing said
    const CommandOutcome outcome = sender_.SendAssembled(*pieces);
    if (!command.emptied.empty() && outcome.kind == CommandOutcome::Kind::Typed)
        EmptyArgumentControl(this, command.emptied);
}

void TZYKForm::ShowOutcome(const CommandOutcome& outcome) {
    switch (outcome.kind) {
        case CommandOutcome::Kind::Typed: {
            QString message = QStringLiteral("Typed: ") + ToQString(outcome.typed);
            if (outcome.skipped > 0)
                message += QStringLiteral("  (%1 character(s) skipped: no key for them on this keyboard layout)")
                               .arg(outcome.skipped);
            statusBar()->showMessage(message);
            break;
        }
        case CommandOutcome::Kind::Refused:
            statusBar()->showMessage(ToQString(outcome.message));
            break;
        default: break;
    }
}

}  // namespace qmk
