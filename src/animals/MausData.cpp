#include "MausData.h"

#include "AppFonts.h"
#include "AppPaths.h"
#include "DateArithmetic.h"
#include "DateEdit.h"
#include "MessageBoxes.h"
#include "NoPicture.h"
#include "ObjectDataStore.h"
#include "PicPreviewSelect.h"
#include "PicturePath.h"
#include "PixLabel.h"
#include "ProgramSettings.h"
#include "SexWords.h"
#include "StudbookRule.h"
#include "STAMMEXTRA_.h"
#include "HERKUNFT_.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"
#include "TOD_.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int FitMargin = 12;
constexpr int ResizeFitMargin = 10;

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(boldFontSized(12));
    return label;
}

QFrame *sunkenLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}

// Restores the cursor on every way out of a load.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

MausData::MausData(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(175, 210, 180));
    colours.setColor(QPalette::Button, QColor(185, 220, 190));
    setPalette(colours);
    setAutoFillBackground(true);

    auto *top = new QHBoxLayout;
    top->addWidget(buildForm());
    top->addSpacing(10);
    top->addWidget(buildPictureColumn(), 1);
    auto *page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(buildColourFrame());
    // The status panel of the other subsystems takes this place once it exists.
    page->addStretch(20);
    connectFields();
    showPlaceholder();
    m_loading = true;
    m_origin->addItems(ObjectDataStore::instance().getHerkunftNames());
    m_origin->setEditText(QString());
    m_loading = false;
}

QWidget *MausData::buildForm()
{
    auto *form = new QFrame(this);
    form->setMinimumWidth(300);
    auto *grid = new QGridLayout(form);

    QLabel *name = boldLabel(tr("Name:"), form);
    name->setMaximumWidth(60);
    m_name = new QLineEdit(form);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setMinimumWidth(220);
    grid->addWidget(name, 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 3);

    m_clan = new QLineEdit(form);
    m_clan->setObjectName(QStringLiteral("clan"));
    m_clan->setReadOnly(true);
    m_clan->setEnabled(false);
    grid->addWidget(boldLabel(tr("Zuchtname:"), form), 1, 0);
    grid->addWidget(m_clan, 1, 1, 1, 3);
    grid->addWidget(sunkenLine(form), 2, 0, 1, 4);

    QLabel *sex = boldLabel(tr("Geschlecht:"), form);
    sex->setMaximumWidth(80);
    m_sex = new QComboBox(form);
    m_sex->setObjectName(QStringLiteral("sex"));
    m_sex->addItems({tr("weiblich"), tr("männlich"), tr("Kastrat")});
    m_sex->setEditable(false);
    grid->addWidget(sex, 3, 0);
    grid->addWidget(m_sex, 3, 1);

    m_birth = new DateEdit(form, 0, false);
    m_birth->setObjectName(QStringLiteral("birth"));
    m_age = new QLabel(form);
    m_age->setTextFormat(Qt::PlainText);
    m_age->setObjectName(QStringLiteral("age"));
    m_age->setToolTip(tr("<qt>Zeigt das Alter des Tiers in folgender Schreibweise:<br><b>1/6/2</b> <br>(entspricht: "
                         "1 Jahr/6 Monate/2 Wochen)"));
    grid->addWidget(boldLabel(tr("geboren:"), form), 4, 0);
    grid->addWidget(m_birth, 4, 1, 1, 2);
    grid->addWidget(m_age, 4, 3);

    QLabel *origin = boldLabel(tr("Herkunft:"), form);
    origin->setMaximumWidth(60);
    m_origin = new QComboBox(form);
    m_origin->setObjectName(QStringLiteral("origin"));
    m_origin->setEditable(true);
    m_origin->setInsertPolicy(QComboBox::NoInsert);
    m_origin->setDuplicatesEnabled(false);
    m_origin->completer()->setCompletionMode(QCompleter::InlineCompletion);
    grid->addWidget(origin, 5, 0);
    grid->addWidget(m_origin, 5, 1, 1, 3);

    const QString numberTip = tr("Eingabe von Zuchtbuch-/Ohrmarkennummer");
    QLabel *code = boldLabel(tr("Zuchtbuch-Nr.:"), form);
    code->setToolTip(numberTip);
    m_code = new QLineEdit(form);
    m_code->setObjectName(QStringLiteral("code"));
    m_proposal = new QPushButton(form);
    m_proposal->setObjectName(QStringLiteral("proposal"));
    m_proposal->setFixedSize(20, 20);
    m_proposal->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));
    m_proposal->setToolTip(tr("Schlägt automatisch eine neue Zuchtbuch-/Ohrmarkennummer vor!\nVorgaben in den "
                              "Einstellungen ampassbar:\nPräfix-ZAHL-Postfix"));
    grid->addWidget(code, 6, 0);
    grid->addWidget(m_code, 6, 1);
    grid->addWidget(m_proposal, 6, 2);

    QLabel *chip = boldLabel(tr("Chip-Code:"), form);
    chip->setToolTip(numberTip);
    m_chip = new QLineEdit(form);
    m_chip->setObjectName(QStringLiteral("chip"));
    grid->addWidget(chip, 7, 0);
    grid->addWidget(m_chip, 7, 1);

    grid->setColumnMinimumWidth(3, 40);
    grid->setRowStretch(8, 20);
    return form;
}

QWidget *MausData::buildPictureColumn()
{
    auto *column = new QWidget(this);
    m_picture = new PixLabel(column, 1);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setMinimumSize(180, 180);
    m_picture->setToolTip(tr("Klick mich an, um ein Bild einzufügen!"));

    m_editFrame = new QFrame(column);
    m_save = new QPushButton(QIcon::fromTheme(QStringLiteral("document-save")), tr("&Speichern"), m_editFrame);
    m_save->setFixedWidth(150);
    QPalette yellow = m_save->palette();
    yellow.setColor(QPalette::Button, QColor(255, 255, 127));
    m_save->setPalette(yellow);
    m_save->setToolTip(tr("Speichert die aktuellen Änderungen"));
    m_cancel = new QPushButton(tr("&Abbrechen"), m_editFrame);
    m_cancel->setFixedWidth(120);
    m_cancel->setPalette(QApplication::palette());
    m_cancel->setToolTip(tr("Bricht diesen Vorgang ab.<br>Alle Eingaben gehen verloren."));
    auto *buttons = new QVBoxLayout(m_editFrame);
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    m_editFrame->hide();

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picture, 100);
    layout->addWidget(m_editFrame);
    return column;
}

QWidget *MausData::buildColourFrame()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    frame->setLineWidth(1);
    auto *grid = new QGridLayout(frame);
    m_colourNames = new QLineEdit(frame);
    m_colourNames->setObjectName(QStringLiteral("colourNames"));
    m_colourNames->setReadOnly(true);
    m_eyes = new QComboBox(frame);
    m_eyes->setObjectName(QStringLiteral("eyes"));
    m_eyes->setEditable(true);
    m_eyes->addItem(QString());
    m_eyes->addItems(eyeColorEntries());
    m_geneCode = new QLineEdit(frame);
    m_geneCode->setObjectName(QStringLiteral("geneCode"));
    m_geneCode->setReadOnly(true);
    m_colourButton = new QPushButton(frame);
    m_colourButton->setFixedSize(36, 36);
    m_colourButton->setIconSize(QSize(32, 32));
    m_colourButton->setIcon(QIcon::fromTheme(QStringLiteral("color-management")));
    m_colourButton->setToolTip(tr("Farb- und Fellvarietät ändern bzw. einfügen"));
    // The breed and colour choice belongs to the colour subsystem.
    m_colourButton->setEnabled(false);

    grid->addWidget(boldLabel(tr("Rasse/Farbschlag:"), frame), 0, 0);
    grid->addWidget(m_colourNames, 0, 1, 1, 2);
    grid->addWidget(boldLabel(tr("Augen:"), frame), 0, 3);
    grid->addWidget(m_eyes, 0, 4);
    grid->addWidget(boldLabel(tr("Gencode:"), frame), 1, 0);
    grid->addWidget(m_geneCode, 1, 1, 1, 4);
    grid->addWidget(m_colourButton, 0, 5, 2, 2);
    grid->setColumnStretch(2, 20);
    return frame;
}

void MausData::connectFields()
{
    connect(m_picture, &PixLabel::workOn, this, &MausData::loadPix);
    connect(m_save, &QPushButton::clicked, this, &MausData::overwriteData);
    connect(m_cancel, &QPushButton::clicked, this, &MausData::cancelOperation);
    connect(m_colourButton, &QPushButton::clicked, this, &MausData::showColorSelector);
    connect(m_proposal, &QPushButton::clicked, this, &MausData::calcOhrmarke);
    connect(m_name, &QLineEdit::textChanged, this, &MausData::changesName);
    connect(m_sex, &QComboBox::textActivated, this, &MausData::changesGeschlecht);
    connect(m_birth, &DateEdit::textChanged, this, &MausData::changesStamm);
    connect(m_code, &QLineEdit::textChanged, this, &MausData::changesStamm);
    connect(m_chip, &QLineEdit::textChanged, this, &MausData::changesStamm);
    connect(m_colourNames, &QLineEdit::textChanged, this, &MausData::changesColor);
    connect(m_origin, &QComboBox::textActivated, this, &MausData::changesHerkunft);
    connect(m_origin, &QComboBox::editTextChanged, this, &MausData::changesHerkunft);
    connect(m_eyes, &QComboBox::textActivated, this, &MausData::changesEyes);
    connect(m_eyes, &QComboBox::editTextChanged, this, &MausData::changesEyes);
}

QStringList MausData::eyeColorEntries()
{
    // The colour service's eye colours, in its order.
    return {QStringLiteral("p.e."), QStringLiteral("d.e."), QStringLiteral("b.e."), QStringLiteral("f.e."),
            QStringLiteral("r.e.")};
}

void MausData::openKunden(const QString &key)
{
    if (m_editing) {
        askSaveChanges();
        if (m_editing)
            return; // the refused edits stay on the page
    }
    const WaitCursor wait;
    m_loading = true;
    ObjectDataStore &store = ObjectDataStore::instance();
    m_animal = store.getCurrentStammtier();
    m_colour = store.getCurrentStammColor();
    clearAnimal();
    m_loading = true;

    m_name->setText(m_animal.name);
    selectSex(m_animal.sex);
    m_birth->setDateText(m_animal.birthText);
    showAge();
    m_origin->setEditText(store.getHerkunft(m_animal.herkunft.trimmed()).bez);
    m_colourNames->setText(m_colour.namesText);
    const STAMMEXTRA_ extra = store.getStammExtra(key);
    m_colour.skin = extra.skin;
    m_geneCode->setText(ObjectDataStore::convertGenCodeNotation(m_colour.codesText));
    m_eyes->setEditText(m_colour.zcode);
    showKennelName();
    m_key = key;
    const QString path = store.getStammPicturePath(key);
    m_code->setText(m_animal.code);
    m_chip->setText(extra.chip);
    // Only the user's answer about a missing file changes the stored choice.
    if (!showPicture(path) && !path.isEmpty())
        store.setCurrentStammPix(-1, -1);
    m_marks = {};
    m_loading = false;
}

void MausData::clearAnimal()
{
    const bool wasLoading = m_loading;
    m_loading = true;
    m_clan->clear();
    m_clan->setEnabled(false);
    showPlaceholder();
    m_eyes->setCurrentIndex(0);
    m_eyes->setEditText(QString());
    m_birth->clearDate();
    m_age->clear();
    m_origin->setEditText(QString());
    m_picturePath.clear();
    m_code->clear();
    m_colourNames->clear();
    m_geneCode->clear();
    m_marks = {};
    leaveEditMode();
    m_loading = wasLoading;
}

bool MausData::hasAnimal() const
{
    return !m_name->text().isEmpty();
}

void MausData::reloadHerkunftsList(const QString &designation)
{
    const bool wasLoading = m_loading;
    m_loading = true;
    ObjectDataStore &store = ObjectDataStore::instance();
    m_origin->clear();
    m_origin->addItems(store.getHerkunftNames());
    const QString text = designation.isNull()
                             ? store.getHerkunft(store.getCurrentStammtier().herkunft.trimmed()).bez
                             : designation;
    m_origin->setEditText(text);
    m_loading = wasLoading;
}

void MausData::selectSex(const QString &stored)
{
    switch (SexWords::kind(stored)) {
    case SexKind::Female:
        m_sex->setCurrentIndex(0);
        break;
    case SexKind::Castrate:
        m_sex->setCurrentIndex(2);
        break;
    default:
        m_sex->setCurrentIndex(1);
    }
}

void MausData::showAge()
{
    const unsigned status = m_animal.status.trimmed().toUInt();
    if (status >= 2 && status <= 4) {
        // A sold or dead animal ages no further: up to its death, unknown without a death date.
        const QDate died = ObjectDataStore::instance().getTod(m_animal.id).date;
        m_age->setText(died.isValid() ? ageYmwTextAt(m_animal.birthText, died) : tr("???"));
        return;
    }
    m_age->setText(ageYmwText(m_animal.birthText));
}

QString MausData::kennelNameOf(const QString &designation)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString id = store.getHerkunftIdByName(designation);
    return id.isNull() ? QString() : store.getHerkunftClan(id);
}

void MausData::showKennelName()
{
    const QString clan = kennelNameOf(m_origin->currentText());
    m_clan->setText(clan);
    m_clan->setEnabled(!clan.isEmpty());
}

void MausData::showPlaceholder()
{
    const QString placeholder = AppPaths::instance().iconsDir() + QStringLiteral("keinphoto.png");
    if (QFileInfo(placeholder).isFile())
        m_picture->setPixPath(placeholder);
    else
        m_picture->setPixmap(noPicturePixmap());
    m_picturePath.clear();
}

bool MausData::showPicture(const QString &path)
{
    if (path.isEmpty()) {
        showPlaceholder();
        return false;
    }
    const QString file = PicturePath::resolve(path);
    if (!QFileInfo(file).isFile()) {
        if (QApplication::overrideCursor())
            QApplication::changeOverrideCursor(Qt::ArrowCursor); // the question needs a normal cursor
        showPlaceholder();
        const int answer = MessageBoxes::information(
            this, tr("Bild"),
            tr("Das zugehörige Bild konnte nicht geladen werden!<br>Soll in Zukunft kein Bild mehr angezeigt werden?"),
            {tr("&Ja"), tr("&Nein")});
        return answer != 0;
    }
    if (m_picture->showFitted(file, FitMargin)) {
        m_picturePath = file;
        return true;
    }
    MessageBoxes::warning(this, tr("Fehler"), tr("Das ausgewählte Bild konnte nicht geladen werden!"));
    showPlaceholder();
    return true;
}

void MausData::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (!m_picturePath.isEmpty())
        m_picture->showFitted(m_picturePath, ResizeFitMargin);
}

void MausData::reloadThePix()
{
    showPicture(ObjectDataStore::instance().getStammPicturePath(m_key));
}

void MausData::loadPix()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    if (!m_picturePath.isEmpty()) {
        const int answer = MessageBoxes::information(
            this, tr("Bild ändern..."), tr("Wollen Sie das aktuelle Bild ersetzen oder kein Bild mehr anzeigen?"),
            {tr("&Ersetzen"), tr("&Kein Bild"), tr("&Abbrechen")});
        if (answer == 1) {
            showPlaceholder();
            store.setCurrentStammPix(-1, -1);
            emit resetStammPictureInGallery();
            return;
        }
        if (answer != 0)
            return;
    }
    PicPreviewSelect choice(this, m_key);
    if (choice.exec() != QDialog::Accepted)
        return;
    if (choice.wantsGallery()) {
        emit goToTheGallery();
        return;
    }
    store.setCurrentStammPixText(choice.chosenPix());
    showPicture(store.getStammPicturePath(m_key));
    emit resetStammPictureInGallery();
}

void MausData::showColorSelector()
{
    // Opens the breed and colour choice of the colour subsystem; its button stays
    // disabled until that dialog exists.
}

void MausData::calcOhrmarke()
{
    const QString rule = ProgramSettings::instance().readString(SettingId::GeneaOver);
    m_code->setText(expandZBRule(rule, 0, parseDate(m_birth->dateText())));
}
