/*
 * Builds the Setup tab: check boxes, directory and text edits and a key-delay spin box, each
 * started from a default-constructed Settings. settingsFromControls reads every control into a
 * Settings and applyToControls writes one back, so the controls themselves hold the tab's state.
 * Under each directory edit a label shows the verdict of its check function and follows every
 * change of the text, including changes made by Browse... or applyToControls. The characters and
 * accounts load boxes are coupled so the characters box is not left checked with accounts
 * unchecked.
 */
#include "SetupTab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Latin1.h"
#include "files/DirectoryCheck.h"
#include "files/PathText.h"
#include "ui/Dialogs.h"

namespace qmk {

namespace {

QCheckBox* MakeBox(const char* name, const char* caption, bool checked, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

QLineEdit* MakeEdit(const char* name, const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Fills the grid column by column, rows boxes to a column.
void PlaceInColumns(QGridLayout* grid, std::initializer_list<QCheckBox*> boxes, int rows) {
    int i = 0;
    for (QCheckBox* box : boxes) {
        grid->addWidget(box, i % rows, i / rows);
        ++i;
    }
}

// Leaves a box that already shows the value untouched.
void SetIfDifferent(QCheckBox* box, bool checked) {
    if (box->isChecked() != checked) box->setChecked(checked);
}

QPushButton* MakeBrowseButton(const char* name, QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("Browse..."), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// The line under a directory edit: what was found there, kept up to date as the user types.
QLabel* MakeCheckLine(const char* name, QLineEdit* edit, DirectoryVerdict (*check)(std::string_view),
                      QWidget* parent) {
    auto* line = new QLabel(parent);
    line->setObjectName(QString::fromLatin1(name));
    auto update = [line, check](const QString& text) {
        // The text is trimmed before checking, so surrounding spaces do not change the verdict;
        // the verdict text is read back as UTF-8.
        const DirectoryVerdict verdict = check(PathFromQString(text.trimmed()));
        line->setText(QString::fromUtf8(verdict.text.c_str()));
        // An unusable directory turns the line red; a usable one clears the style sheet back to
        // the default colour.
        line->setStyleSheet(verdict.usable ? QString() : QStringLiteral("color: #a02020;"));
    };
    // The label is the context object, so the connection ends with the label.
    QObject::connect(edit, &QLineEdit::textChanged, line, update);
    // Runs once now so the line describes the starting text before anything is typed.
    update(edit->text());
    return line;
}

}  // namespace

// Controls start at the defaults of a default-constructed Settings until applyToControls gives
// them other values.
SetupTab::SetupTab(QWidget* parent) : QWidget(parent) {
    const Settings defaults;

    auto* config = new QGroupBox(QStringLiteral("Config"), this);
    config->setObjectName(QStringLiteral("ConfigFrame"));
    StayOnTop = MakeBox("StayOnTop", "Stay on top", defaults.stayOnTop, config);
    ShowItems = MakeBox("ShowItems", "Show items in item creation", defaults.showItems, config);
    SendEnter = MakeBox("SendEnter", "Send \"Enter\" after each command", defaults.sendEnter, config);
    AutoDisplayMap = MakeBox("AutoDisplayMap", "Display map when selecting location", defaults.displayMap, config);
    Critical = MakeBox("Critical", "Ask before sending critical commands", defaults.checkCritical, config);
    DisplayPasswords = MakeBox("DisplayPasswords", "Display passwords in editor", defaults.displayPasswords, config);
    SaveConfig = new QPushButton(QStringLiteral("Save Config"), config);
    SaveConfig->setObjectName(QStringLiteral("SaveConfig"));
    auto* configLayout = new QGridLayout(config);
    // Six boxes at six rows fill column 0 alone; Save Config takes column 1 of rows 0 and 1, and
    // the stretch on row 6 keeps the boxes at the top.
    PlaceInColumns(configLayout, {StayOnTop, ShowItems, SendEnter, AutoDisplayMap, Critical, DisplayPasswords}, 6);
    configLayout->addWidget(SaveConfig, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignTop);
    configLayout->setVerticalSpacing(2);
    configLayout->setRowStretch(6, 1);

    auto* loads = new QGroupBox(QStringLiteral("Load at start"), this);
    loads->setObjectName(QStringLiteral("LoadFrame"));
    LoadItems = MakeBox("LoadItems", "Load ITEMS.TXT", defaults.loadItems, loads);
    LoadNPCS = MakeBox("LoadNPCS", "Load NPCS.TXT", defaults.loadNpcs, loads);
    LoadLocation = MakeBox("LoadLocation", "Load LOCATION.TXT", defaults.loadLocation, loads);
    LoadNPCDESCCFG = MakeBox("LoadNPCDESCCFG", "Load NPCDESC.CFG", defaults.loadNpcDesc, loads);
    LoadITEMDESC = MakeBox("LoadITEMDESC", "Load ITEMDESC.CFG", defaults.loadItemDesc, loads);
    LoadACCOUNTSTXT = MakeBox("LoadACCOUNTSTXT", "Load ACCOUNTS.TXT", defaults.loadAccounts, loads);
    LoadPCSTXT = MakeBox("LoadPCSTXT", "Load PCS.TXT", defaults.loadPcs, loads);
    LoadPackagesCheckBox = MakeBox("LoadPackagesCheckBox", "Load Packages", defaults.loadPackages, loads);
    auto* loadLayout = new QGridLayout(loads);
    // Eight boxes at four rows: Load ITEMS.TXT to Load NPCDESC.CFG in column 0, the other four in
    // column 1.
    PlaceInColumns(loadLayout,
                   {LoadItems, LoadNPCS, LoadLocation, LoadNPCDESCCFG, LoadITEMDESC, LoadACCOUNTSTXT, LoadPCSTXT,
                    LoadPackagesCheckBox},
                   4);
    loadLayout->setVerticalSpacing(2);
    loadLayout->setRowStretch(4, 1);

    // Characters can only be merged into loaded accounts.
    connect(LoadPCSTXT, &QCheckBox::toggled, this, [this](bool on) {
        // Checking characters checks accounts, and unchecking accounts unchecks characters.
        // Neither reaction starts another, since each setChecked sets a value that the other
        // handler ignores.
        if (on) LoadACCOUNTSTXT->setChecked(true);
    });
    connect(LoadACCOUNTSTXT, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) LoadPCSTXT->setChecked(false);
    });

    UODirectory = MakeEdit("UODirectory", PathToQString(defaults.uoDirectory), this);
    POLServerDirectory = MakeEdit("POLServerDirectory", PathToQString(defaults.polServerDirectory), this);
    CommandCharacter = MakeEdit("CommandCharacter", ToQString(defaults.commandCharacter), this);
    // One character while typing; applyToControls raises the limit to fit a longer stored value.
    CommandCharacter->setMaxLength(1);
    CommandCharacter->setMaximumWidth(40);
    KeyDelay = new QSpinBox(this);
    KeyDelay->setObjectName(QStringLiteral("KeyDelay"));
    // Values outside 0 to kMaxKeyDelayMs are clamped by the spin box, here and in applyToControls.
    KeyDelay->setRange(0, kMaxKeyDelayMs);
    KeyDelay->setValue(defaults.keyDelayMs);
    KeyDelay->setMaximumWidth(80);

    // Directories: Browse... beside each edit, what was found there under it.
    UODirectoryBrowse = MakeBrowseButton("UODirectoryBrowse", this);
    POLServerDirectoryBrowse = MakeBrowseButton("POLServerDirectoryBrowse", this);
    UODirectoryCheck = MakeCheckLine("UODirectoryCheck", UODirectory, CheckClientDirectory, this);
    POLServerDirectoryCheck = MakeCheckLine("POLServerDirectoryCheck", POLServerDirectory, CheckServerDirectory, this);
    connect(UODirectoryBrowse, &QPushButton::clicked, this,
            [this] { browseInto(UODirectory, "Ultima Online Directory"); });
    connect(POLServerDirectoryBrowse, &QPushButton::clicked, this,
            [this] { browseInto(POLServerDirectory, "POL Server Directory"); });

    // The title that tells the game client's window from the others.
    ClientWindowTitle = MakeEdit("ClientWindowTitle", ToQString(defaults.clientWindowTitle), this);

    // Labels in column 0, edits in the stretching column 1, Browse... in column 2, each check line
    // under its edit across columns 1 and 2; command character and key delay sit in columns 3 and
    // 4.
    auto* paths = new QGridLayout;
    paths->setVerticalSpacing(2);
    paths->addWidget(new QLabel(QStringLiteral("Ultima Online Directory"), this), 0, 0);
    paths->addWidget(UODirectory, 0, 1);
    paths->addWidget(UODirectoryBrowse, 0, 2);
    paths->addWidget(UODirectoryCheck, 1, 1, 1, 2);
    paths->addWidget(new QLabel(QStringLiteral("POL Server Directory"), this), 2, 0);
    paths->addWidget(POLServerDirectory, 2, 1);
    paths->addWidget(POLServerDirectoryBrowse, 2, 2);
    paths->addWidget(POLServerDirectoryCheck, 3, 1, 1, 2);
    paths->addWidget(new QLabel(QStringLiteral("Command character"), this), 0, 3);
    paths->addWidget(CommandCharacter, 0, 4);
    paths->addWidget(new QLabel(QStringLiteral("Delay between keys (ms)"), this), 2, 3);
    paths->addWidget(KeyDelay, 2, 4);
    paths->addWidget(new QLabel(QStringLiteral("Client window title"), this), 4, 0);
    paths->addWidget(ClientWindowTitle, 4, 1);
    paths->setColumnStretch(1, 1);

    auto* frames = new QHBoxLayout;
    // The two group boxes share the width 3 to 2.
    frames->addWidget(config, 3);
    frames->addWidget(loads, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->addLayout(paths);
    layout->addLayout(frames, 1);
}

// Starts from a default Settings, so any member not read here keeps its default. Text is taken
// untrimmed, unlike in the check lines and Browse..., and the command character may be longer than
// one character once applyToControls has raised the limit.
Settings SetupTab::settingsFromControls() const {
    Settings s;
    s.stayOnTop = StayOnTop->isChecked();
    s.showItems = ShowItems->isChecked();
    s.displayMap = AutoDisplayMap->isChecked();
    s.sendEnter = SendEnter->isChecked();
    s.displayPasswords = DisplayPasswords->isChecked();
    s.checkCritical = Critical->isChecked();
    s.loadItems = LoadItems->isChecked();
    s.loadNpcs = LoadNPCS->isChecked();
    s.loadLocation = LoadLocation->isChecked();
    s.loadNpcDesc = LoadNPCDESCCFG->isChecked();
    s.loadItemDesc = LoadITEMDESC->isChecked();
    s.loadAccounts = LoadACCOUNTSTXT->isChecked();
    s.loadPcs = LoadPCSTXT->isChecked();
    s.loadPackages = LoadPackagesCheckBox->isChecked();
    s.uoDirectory = PathFromQString(UODirectory->text());
    s.polServerDirectory = PathFromQString(POLServerDirectory->text());
    s.commandCharacter = ToBytes(CommandCharacter->text());
    s.keyDelayMs = KeyDelay->value();
    s.clientWindowTitle = ToBytes(ClientWindowTitle->text());
    return s;
}

void SetupTab::applyToControls(const Settings& s) {
    SetIfDifferent(StayOnTop, s.stayOnTop);
    SetIfDifferent(ShowItems, s.showItems);
    SetIfDifferent(AutoDisplayMap, s.displayMap);
    SetIfDifferent(SendEnter, s.sendEnter);
    SetIfDifferent(DisplayPasswords, s.displayPasswords);
    SetIfDifferent(Critical, s.checkCritical);
    SetIfDifferent(LoadItems, s.loadItems);
    SetIfDifferent(LoadNPCS, s.loadNpcs);
    SetIfDifferent(LoadLocation, s.loadLocation);
    SetIfDifferent(LoadNPCDESCCFG, s.loadNpcDesc);
    SetIfDifferent(LoadITEMDESC, s.loadItemDesc);
    // Accounts before characters: the coupling between the two then never undoes a value just set.
    SetIfDifferent(LoadACCOUNTSTXT, s.loadAccounts);
    SetIfDifferent(LoadPCSTXT, s.loadPcs);
    SetIfDifferent(LoadPackagesCheckBox, s.loadPackages);
    // setMaxLength would cut a longer command character read from the file; the limit is for typing.
    CommandCharacter->setMaxLength(std::max<int>(1, static_cast<int>(s.commandCharacter.size())));
    UODirectory->setText(PathToQString(s.uoDirectory));
    POLServerDirectory->setText(PathToQString(s.polServerDirectory));
    // Set only after the limit above was raised, so a stored value of three characters is shown
    // whole; an empty one leaves the limit at 1.
    CommandCharacter->setText(ToQString(s.commandCharacter));
    KeyDelay->setValue(s.keyDelayMs);
    ClientWindowTitle->setText(ToQString(s.clientWindowTitle));
}

// Without dialogs_ the button does nothing. The chooser opens at the trimmed edit text; when a
// directory comes back the edit's text changes, which also updates its check line, and otherwise
// the edit stays as it was.
void SetupTab::browseInto(QLineEdit* edit, const char* title) {
    if (!dialogs_) return;
    if (const auto chosen = dialogs_->chooseDirectory(title, PathFromQString(edit->text().trimmed())))
        edit->setText(PathToQString(*chosen));
}

}  // namespace qmk
