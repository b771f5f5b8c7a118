/*
 * Shows the male, female and fantasy name lists side by side, each backed by its own NameListFile
 * in the application's base path. Each Group keeps its names in memory and mirrors them in a list
 * widget; goTo filters only the widgets by first letter. Adding and removing names writes the
 * whole list to its file before the view changes. A mouse release over a row opens that list's
 * menu of five actions; in pick mode the first action keeps the name for the opener and accepts
 * the dialog.
 */
#include "NamensDialog.h"
#include "IconButton.h"
#include "ThemeIcon.h"

#include "AppFonts.h"
#include "AppPaths.h"
#include "ButtonTexts.h"
#include "DialogButtons.h"
#include "FileDialogs.h"
#include "LegacyText.h"
#include "MessageBoxes.h"
#include "NameListFile.h"
#include "TextFilesWithTableNames.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Indexes into each group's actions array; the order matches the order of texts in createActions,
// so both must change together.
enum ActionIndex { CopyAndGo, Copy, AddOne, Import, Remove };

QFrame *line(QFrame::Shape shape, QFrame::Shadow shadow, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(shadow);
    return frame;
}

// A fixed-width coloured tile with a white bold symbol that heads a list.
QLabel *symbolLabel(const QColor &colour, const QString &symbol, QWidget *parent)
{
    auto *label = new QLabel(symbol, parent);
    label->setFixedWidth(25);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setFont(boldFont());
    return label;
}

} // namespace

NamensDialog::NamensDialog(QWidget *parent, bool pickMode)
    : QDialog(parent)
    , m_pickMode(pickMode)
{
    // The file name and the word used in prompts are set first; load and both insert prompts read
    // them from the group.
    m_groups[Male].file = textfiles::MaleNames;
    m_groups[Male].kindWord = tr("männlichen");
    m_groups[Female].file = textfiles::FemaleNames;
    m_groups[Female].kindWord = tr("weiblichen");
    m_groups[Fantasy].file = textfiles::FantasyNames;
    m_groups[Fantasy].kindWord = tr("Phantasie-Namen");

    setWindowTitle(tr("Auswahl an Namen..."));
    setMinimumSize(500, 500);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buildTopRow());
    layout->addWidget(line(QFrame::HLine, QFrame::Sunken, this));

    auto *grid = new QGridLayout;
    // Each list gets its title, tile colour and symbol: the male sign, the female sign and a
    // question mark.
    grid->addWidget(buildGroup(Male, tr("Männchen:"), Qt::darkBlue, QStringLiteral("\u2642")), 0, 0);
    grid->addWidget(line(QFrame::VLine, QFrame::Raised, this), 0, 1);
    grid->addWidget(buildGroup(Female, tr("Weibchen:"), Qt::darkRed, QStringLiteral("\u2640")), 0, 2);
    grid->addWidget(line(QFrame::VLine, QFrame::Raised, this), 0, 3);
    grid->addWidget(buildGroup(Fantasy, tr("Phantasie:"), Qt::darkGreen, QStringLiteral("?")), 0, 4);
    layout->addLayout(grid, 1);

    auto *bottom = DialogButtons::closeOnly(this);
    QPushButton *close = bottom->cancel();
    close->setDefault(true);
    layout->addWidget(bottom);

    // The actions must exist before any menu opens, because popUp builds each menu from them on
    // first use.
    for (const List list : {Male, Female, Fantasy})
        createActions(list);
    // Loading fills the list widgets and total labels that buildGroup created, so it must follow
    // the layout.
    loadFraus();
    loadManns();
    loadPhanta();
    close->setFocus();
}

NamensDialog::~NamensDialog() = default;

QLayout *NamensDialog::buildTopRow()
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("ABC-Auswahl:"), this));
    auto *letters = new QComboBox(this);
    letters->setObjectName(QStringLiteral("letters"));
    letters->setEditable(false);
    letters->addItem(QString());
    // The empty first entry, when activated, shows all names again (see goTo).
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        letters->addItem(QString(QLatin1Char(letter)));
    row->addWidget(letters);
    row->addStretch();
    auto *help = IconButton::tool(this, themeIcon("help-contextual", QStyle::SP_MessageBoxQuestion), 22,
                                  tr("Kurze Hinweise"), 24);
    row->addWidget(help);
    connect(letters, &QComboBox::textActivated, this, &NamensDialog::goTo);
    connect(help, &QToolButton::clicked, this, &NamensDialog::helpMe);
    return row;
}

QWidget *NamensDialog::buildGroup(List list, const QString &label, const QColor &colour, const QString &symbol)
{
    static const char *const objectNames[] = {"maleNames", "femaleNames", "fantasyNames"};
    Group &group = m_groups[list];
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    top->addWidget(symbolLabel(colour, symbol, box));
    auto *title = new QLabel(label, box);
    title->setFont(boldFont());
    top->addWidget(title);
    top->addStretch();
    auto *add = IconButton::tool(box, themeIcon("list-add", QStyle::SP_FileDialogNewFolder), 22,
                                 tr("Einzelne Namen einfügen"), 25);
    auto *import = IconButton::tool(box, themeIcon("document-import", QStyle::SP_DialogOpenButton), 22,
                                    tr("Mehrere Namen aus Datei einlesen"), 25);
    top->addWidget(add);
    top->addWidget(import);
    grid->addLayout(top, 0, 0);
    group.widget = new QListWidget(box);
    group.widget->setObjectName(QLatin1String(objectNames[list]));
    // The filter watches the viewport, not the list, because mouse events on rows arrive at the
    // viewport; eventFilter compares against each viewport.
    group.widget->viewport()->installEventFilter(this);
    grid->addWidget(group.widget, 1, 0);
    group.total = new QLabel(box);
    grid->addWidget(group.total, 2, 0);
    // The tool buttons call the same functions as the menu's AddOne and Import actions.
    connect(add, &QToolButton::clicked, this, [this, list] { insertSingleName(list); });
    connect(import, &QToolButton::clicked, this, [this, list] { insertListOfNames(list); });
    return box;
}

void NamensDialog::createActions(List list)
{
    Group &group = m_groups[list];
    const std::array<QString, 5> texts{tr("Namen als Eingabe übernehmen und Fenster schließen"), tr("Kopieren"),
                                       tr("Einzelnamen hinzufügen"), tr("Ganze Namensliste einlesen"),
                                       tr("Namen löschen")};
    for (std::size_t i = 0; i < texts.size(); ++i)
        group.actions[i] = new QAction(texts[i], this);
    // Outside pick mode the first action is shown in the menu, but disabled.
    group.actions[CopyAndGo]->setEnabled(m_pickMode);
    // Accepts only when a row was current; with none, the dialog stays open.
    connect(group.actions[CopyAndGo], &QAction::triggered, this, [this, list] {
        if (pickName(list))
            accept();
    });
    connect(group.actions[Copy], &QAction::triggered, this, [this, list] { copyName(list); });
    connect(group.actions[AddOne], &QAction::triggered, this, [this, list] { insertSingleName(list); });
    connect(group.actions[Import], &QAction::triggered, this, [this, list] { insertListOfNames(list); });
    connect(group.actions[Remove], &QAction::triggered, this, [this, list] { removeEntry(list); });
}

// A new NameListFile is made on each call, so its path is worked out again for every read or
// write.
NameListFile NamensDialog::listFile(List list) const
{
    return NameListFile(AppPaths::instance().basePath(), m_groups[list].file);
}

// Slots that fix one list and forward to the shared functions; the copy-and-go ones trigger the
// action, so they do nothing while it is disabled.
void NamensDialog::loadManns() { load(Male); }
void NamensDialog::loadFraus() { load(Female); }
void NamensDialog::loadPhanta() { load(Fantasy); }
void NamensDialog::insertSingleNameMan() { insertSingleName(Male); }
void NamensDialog::insertSingleNameWoman() { insertSingleName(Female); }
void NamensDialog::insertSingleNamePhanta() { insertSingleName(Fantasy); }
void NamensDialog::insertListOfNamesMan() { insertListOfNames(Male); }
void NamensDialog::insertListOfNamesWoman() { insertListOfNames(Female); }
void NamensDialog::insertListOfNamesPhanta() { insertListOfNames(Fantasy); }
void NamensDialog::popTheMann(QListWidgetItem *item) { popUp(Male, item); }
void NamensDialog::popTheFrau(QListWidgetItem *item) { popUp(Female, item); }
void NamensDialog::popThePhanta(QListWidgetItem *item) { popUp(Fantasy, item); }
void NamensDialog::removeEntryMann() { removeEntry(Male); }
void NamensDialog::removeEntryFrau() { removeEntry(Female); }
void NamensDialog::removeEntryPhanta() { removeEntry(Fantasy); }
void NamensDialog::copyNameMan() { copyName(Male); }
void NamensDialog::copyNameWoman() { copyName(Female); }
void NamensDialog::copyNamePhan() { copyName(Fantasy); }
void NamensDialog::copyAndGoMan() { m_groups[Male].actions[CopyAndGo]->trigger(); }
void NamensDialog::copyAndGoWoman() { m_groups[Female].actions[CopyAndGo]->trigger(); }
void NamensDialog::copyAndGoPhan() { m_groups[Fantasy].actions[CopyAndGo]->trigger(); }

void NamensDialog::load(List list)
{
    Group &group = m_groups[list];
    // Replaces both the names in memory and the view with the file's content, so every name is
    // shown whatever letter was chosen.
    group.names = listFile(list).read();
    group.widget->clear();
    group.widget->insertItems(0, group.names);
    updateTotal(list);
}

void NamensDialog::updateTotal(List list)
{
    // Counts the rows shown, so after a letter filter the total is the filtered count.
    m_groups[list].total->setText(tr("Gesamt: %1").arg(m_groups[list].widget->count()));
}

void NamensDialog::goTo(const QString &letter)
{
    for (const List list : {Male, Female, Fantasy}) {
        Group &group = m_groups[list];
        group.widget->clear();
        if (letter.isEmpty()) {
            // An empty letter restores the full list in its stored order.
            group.widget->addItems(group.names);
        } else {
            for (const QString &name : std::as_const(group.names)) {
                if (name.startsWith(letter, Qt::CaseSensitive))
                    group.widget->insertItem(0, name);
            }
        }
        updateTotal(list);
    }
}

void NamensDialog::insertSingleName(List list)
{
    Group &group = m_groups[list];
    bool ok = false;
    const QString typed = QInputDialog::getText(
        this, tr("Namen hinzufügen..."),
        tr("<qt>Bitte geben Sie einen <b>%1</b> Namen ein, der in die Liste aufgenommen werden soll:</qt>")
            .arg(group.kindWord),
        QLineEdit::Normal, QString(), &ok);
    // Spaces are trimmed and collapsed before the first letter is capitalised: "  anna  maria "
    // becomes "Anna maria".
    const QString name = NameListFile::capitalised(typed.simplified());
    if (!ok || name.isEmpty())
        return;
    if (!NameListFile::isStorable(name)) {
        MessageBoxes::information(this, tr("Namen hinzufügen..."),
                                  tr("Ein Name darf \"##\" nicht enthalten und nicht mit \"#\" beginnen oder enden."));
        return;
    }
    // The duplicate check is exact and case-sensitive after capitalising: "anna" matches a stored
    // "Anna", but "ANNA" does not.
    if (group.names.contains(name)) {
        MessageBoxes::information(this, tr("Doublette"), tr("Dieser Namen ist bereits vorhanden!"));
        return;
    }
    // The new list is written from a copy, and group.names changes only after the write succeeds,
    // so a failed write leaves memory and file alike.
    QStringList names = group.names;
    names.append(name);
    names.sort(Qt::CaseSensitive);
    if (!listFile(list).write(names)) {
        MessageBoxes::information(this, tr("Keine Daten?"), tr("Das Programm konnte auf die Namensliste nicht zugreifen!"));
        return;
    }
    group.names = names;
    // The new name goes to the top of the view, not to its sorted place; the next load shows it in
    // order.
    group.widget->insertItem(0, name);
    updateTotal(list);
}

void NamensDialog::insertListOfNames(List list)
{
    Group &group = m_groups[list];
    const int mode = MessageBoxes::information(
        this, tr("Namensliste..."),
        tr("<html>Sie möchten eine komplette Namensliste neu einfügen.<br>Die Liste der <b>%1</b> Namen sollte als "
           "Textdatei vorliegen.Handelt es sich um eine Liste von Namen getrennt durch<ul><li><font color=#0000FF><b>"
           "\"Semikolon\" (z.B. \"Mia;Teresa;Maya;Sina\")</b></font></li></ul>oder <ul><li><font color=#0000FF><b>"
           "neuen Zeile (Trennung durch Zeilenumbruch)</b></font>?</li></ul></html>")
            .arg(group.kindWord),
        {tr("&Semikolon"), tr("&Zeilenumbruch"), ButtonTexts::cancel()});
    // Button index 0 means semicolons and 1 means line breaks; any other value, such as Cancel,
    // stops the import.
    if (mode != 0 && mode != 1)
        return;
    const QString file = FileDialogs::getOpenFileName(this, tr("Datei wählen..."), AppPaths::instance().tempDir(),
                                                      tr("Text-Datei (*.txt)"));
    if (file.isEmpty())
        return;
    const Result<QString> text = LegacyText::readFile(file);
    if (!text) {
        MessageBoxes::information(this, tr("Einlesen..."), tr("Die Datei konnte nicht eingelesen werden!"));
        return;
    }
    const QStringList entries = NameListFile::importEntries(*text, mode == 0);
    if (entries.isEmpty()) {
        MessageBoxes::information(this, tr("Keine Namen..."), tr("Es konnten keine Namen gefunden werden!"));
        return;
    }
    int added = 0;
    // Each entry is cleaned like a typed name; empty, unstorable and duplicate entries are skipped
    // and not counted, and because names grows inside the loop, a repeat within the file is
    // skipped too.
    for (const QString &entry : entries) {
        const QString name = NameListFile::capitalised(entry.simplified());
        if (name.isEmpty() || !NameListFile::isStorable(name) || group.names.contains(name))
            continue;
        group.names.append(name);
        ++added;
    }
    // The whole list is sorted and written even when added is 0.
    group.names.sort(Qt::CaseSensitive);
    if (!listFile(list).write(group.names)) {
        MessageBoxes::information(this, tr("Keine Daten?"), tr("Das Programm konnte die neue Namensliste nicht speichern!"));
        return;
    }
    MessageBoxes::information(this, tr("Neueintrag"),
                              tr("Es wurdern insgesamt <b>%1</b> Namen neu eingetragen!").arg(added));
    // The view is rebuilt in sorted order, which drops any letter filter.
    group.widget->clear();
    group.widget->addItems(group.names);
    updateTotal(list);
}

bool NamensDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only a release over an item opens a menu; a release over empty space does nothing.
    // setCurrentItem comes first, so the menu's actions work on that row.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (const List list : {Male, Female, Fantasy}) {
            QListWidget *widget = m_groups[list].widget;
            if (watched != widget->viewport())
                continue;
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (QListWidgetItem *item = widget->itemAt(mouse->position().toPoint())) {
                widget->setCurrentItem(item);
                popUp(list, item);
            }
        }
    }
    // The event is passed on, so the list still handles the click itself.
    return QDialog::eventFilter(watched, event);
}

void NamensDialog::popUp(List list, QListWidgetItem *item)
{
    Group &group = m_groups[list];
    if (!item)
        return;
    // Each list's menu is built once, on first use, and then reused; its actions belong to the
    // dialog and are the same ones the copy-and-go slots trigger.
    if (!group.menu) {
        group.menu = new QMenu(this);
        group.menu->addAction(group.actions[CopyAndGo]);
        group.menu->addAction(group.actions[Copy]);
        group.menu->addSeparator();
        group.menu->addAction(group.actions[AddOne]);
        group.menu->addAction(group.actions[Import]);
        group.menu->addSeparator();
        group.menu->addAction(group.actions[Remove]);
    }
    const QRect row = group.widget->visualItemRect(item);
    // The menu opens at the centre of the row, not at the pointer, mapped from viewport to global
    // coordinates.
    group.menu->popup(group.widget->viewport()->mapToGlobal(row.center()));
}

void NamensDialog::removeEntry(List list)
{
    Group &group = m_groups[list];
    // Works on the current row, which the mouse release set before the menu opened.
    const QListWidgetItem *item = group.widget->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    const int answer = MessageBoxes::information(
        this, tr("Entfernen?"), tr("<qt>Soll der Name <b>%1</b> aus der Liste entfernt werden?</qt>").arg(name.toHtmlEscaped()),
        {tr("&Ja"), tr("&Nein")});
    // Button 0 is Yes; No, or closing the box, keeps the name.
    if (answer != 0)
        return;
    QStringList names = group.names;
    // The file is written from a copy, and load then reads it back, so the view and the names
    // match what was stored.
    names.removeOne(name);
    if (!listFile(list).write(names)) {
        MessageBoxes::information(
            this, tr("Entfernen..."),
            tr("Das Programm konnte auf die Namensliste nicht zugreifen,\nein Entfernen war nicht möglich!!"));
        return;
    }
    load(list);
}

bool NamensDialog::copyName(List list)
{
    const QListWidgetItem *item = m_groups[list].widget->currentItem();
    if (!item)
        return false;
    // Returns whether a row was current; the Copy action ignores the result.
    QGuiApplication::clipboard()->setText(item->text());
    return true;
}

bool NamensDialog::pickName(List list)
{
    const QListWidgetItem *item = m_groups[list].widget->currentItem();
    if (!item)
        return false;
    // m_chosen keeps the name; the CopyAndGo action accepts only when this returns true.
    m_chosen = item->text();
    return true;
}

void NamensDialog::helpMe()
{
    MessageBoxes::information(
        this, tr("Hinweise"),
        tr("Klicken Sie mit der rechten Maustaste auf einen der Namen:<ol><li><b>Kopieren</b>: Kopiert den markierten "
           "Namen in die Zwischenablage. Schließen Sie das Fenster. Um den Namen in ein Eingabefeld einzufügen (z. B. "
           "bei der Eingabe eines neuen Stammtiers), müssen Sie mir der rechten Maustaste in die Eingabezeile klicken "
           "und \"Einfügen\" anwählen</li><li><b>Einzelnamen hinzufügen</b>: Achten Sie darauf, daß richtige Feld "
           "angewählt zu haben: Männlich, Weiblich, Phantasie. Geben Sie den Namen ein und übernehmen Sie ihn</li>"
           "<li><b>Ganze Namensliste einlesen</b>: Dazu müssen Sie eine Textdatei mit Ihrer Namensliste vorliegen "
           "haben. Das Programm erkennt zwei Formatierungsarten. a) Die Namen in der Textdatei sind alle durch "
           "jeweils einen Semikolon von einander getrennt (z. B. Hans;Max;Willi) oder b) jeder Name ist in einer "
           "neuen Zeile. Wählen Sie die Datei aus und übernehmen Sie die Daten</li><li><b>Löschen</b>: Löscht den "
           "mit der Maus markierten Namenseintrag</li></ol>"));
}

#include "moc_NamensDialog.cpp"
