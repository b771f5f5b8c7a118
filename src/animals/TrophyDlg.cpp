/*
 * Dialog that creates or edits one award or rating of an animal. With an empty id it starts blank
 * and, on OK, adds a new record for the given animal. With an id it loads the stored record
 * through fill and, on OK, writes only if the record built by edited() differs from the loaded
 * one. fill keeps the loaded record and pairs the stored date, placing and three texts with what
 * the widgets show, so edited() can build on them. ok_pressed checks the text lengths and the
 * typed date first, then adds or modifies the record through the store, and closes only when that
 * succeeds.
 */
#include "TrophyDlg.h"

#include "ColumnLimit.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "ObjectDataStore.h"
#include "StorableText.h"
#include "StoreColumns.h"
#include "StoreHusbandry.h"
#include "StoredSpinBox.h"
#include "WriteCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int ButtonWidth = 100;
constexpr int GradeRow = 3;
} // namespace

TrophyDlg::TrophyDlg(QWidget *parent, const QString &id, const QString &animal)
    : QDialog(parent), m_id(id.trimmed()), m_animal(animal)
{
    // A trimmed empty id means a new record.
    setWindowTitle(m_id.isEmpty() ? tr("Neue Auszeichnung/Bewertung") : tr("Auszeichnung/Bewertung bearbeiten"));
    setMinimumWidth(350);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    // Column 3 stretches, so the fields spanning columns 1 to 3 take the spare width.
    grid->setColumnStretch(3, 10);

    m_date = new DateEdit(this);
    m_date->setObjectName(QStringLiteral("date"));
    grid->addWidget(new QLabel(tr("Datum:"), this), 0, 0);
    grid->addWidget(m_date, 0, 1);

    m_hasPlatz = new QCheckBox(tr("Platz:"), this);
    m_platz = new StoredSpinBox(this);
    // Values 1 to 10 with the "." suffix show, for example, "3."; the box stays disabled until the
    // placing check box is ticked.
    m_platz->setRange(1, 10);
    m_platz->setSingleStep(1);
    m_platz->setSuffix(QStringLiteral("."));
    m_platz->setValue(1);
    m_platz->setMaximumWidth(40);
    m_platz->setEnabled(false);
    m_hasPlatz->setObjectName(QStringLiteral("hasPlatz"));
    m_platz->setObjectName(QStringLiteral("platz"));
    grid->addWidget(m_hasPlatz, 1, 0);
    grid->addWidget(m_platz, 1, 1);

    m_preis = addLine(2, tr("Preis:"));
    m_preis->setObjectName(QStringLiteral("preis"));
    ColumnLimit::text(m_preis, store::TableId::Shf, col::EXTRA);

    auto *gradeLabel = new QLabel(tr("Prädikat:"), this);
    m_praedikat = new QComboBox(this);
    m_praedikat->setEditable(true);
    // The box is editable: a grade not in the list can be typed, up to what the AUSZ column holds,
    // and the empty first item means no grade.
    m_praedikat->addItems({QString(), QStringLiteral("V"), QStringLiteral("HV"), QStringLiteral("SG"),
                           QStringLiteral("G"), QStringLiteral("AUSR"), QStringLiteral("M"), QStringLiteral("UNG"),
                           QStringLiteral("NA")});
    m_praedikat->setCurrentIndex(0);
    m_praedikat->setObjectName(QStringLiteral("praedikat"));
    ColumnLimit::text(m_praedikat, store::TableId::Shf, col::AUSZ);
    // The grade row is laid out but hidden, yet edited() still copies the box's text into ausz,
    // which fill sets from the stored record.
    grid->addWidget(gradeLabel, GradeRow, 0);
    grid->addWidget(m_praedikat, GradeRow, 1);
    gradeLabel->hide();
    m_praedikat->hide();

    m_veranstaltung = addText(4, tr("Veranstaltung:"), 40);
    m_veranstalter = addLine(5, tr("Veranstalter:"));
    m_richter = addText(7, tr("Richter:"), 60);
    m_bemerkung = addText(8, tr("Bemerkung:"), 60);
    m_veranstaltung->setObjectName(QStringLiteral("veranstaltung"));
    m_veranstalter->setObjectName(QStringLiteral("veranstalter"));
    ColumnLimit::text(m_veranstalter, store::TableId::Shf, col::VERAN);
    m_richter->setObjectName(QStringLiteral("richter"));
    m_bemerkung->setObjectName(QStringLiteral("bemerkung"));

    auto *buttons = new DialogButtons(this);
    QPushButton *ok = buttons->addOk();
    ok->setFixedWidth(ButtonWidth);
    ok->setToolTip(tr("Neue Auszeichnung/Bewertung anlegen"));
    QPushButton *cancel = buttons->addCancel();
    cancel->setFixedWidth(ButtonWidth);
    cancel->setToolTip(tr("Vorgang abbrechen"));
    buttons->onOk(this, &TrophyDlg::ok_pressed);
    layout->addWidget(buttons);

    connect(m_hasPlatz, &QCheckBox::toggled, this, &TrophyDlg::platzClicked);

    // For a new record m_loaded stays default-constructed, and edited() builds on that.
    if (!m_id.isEmpty())
        fill();
}

// A placing the spin box does not offer ("12.", "Sieger") is shown as stored.
void TrophyDlg::fill()
{
    // edited() starts from a copy of this record, so fields the dialog does not show are kept, and
    // ok_pressed compares against it to skip unchanged writes.
    m_loaded = ObjectDataStore::instance().husbandry().getTrophy(m_id);
    const TROPHY_ &stored = m_loaded;
    if (stored.date.isValid())
        m_date->setDate(stored.date);
    if (!stored.platz.isEmpty()) {
        // A stored "3." becomes "3" for the box, which adds its own "." suffix.
        m_platz->setStored(stored.platz.endsWith(QLatin1Char('.')) ? stored.platz.chopped(1) : stored.platz);
        // Ticking the box emits toggled, so platzClicked enables the spin box as well.
        m_hasPlatz->setChecked(true);
    }
    m_praedikat->setEditText(stored.ausz);
    m_veranstalter->setText(stored.veran);
    m_veranstaltung->setPlainText(stored.verort);
    m_richter->setPlainText(stored.juroren);
    m_bemerkung->setPlainText(stored.komment);
    m_preis->setText(stored.extra);
    // The date pairs an empty stored text with the text the edit now shows; edited() replaces the
    // date only when changed reports a difference from that.
    m_loadedDay = KeptValue(QString(), m_date->dateText());
    m_loadedPlace = KeptValue(stored.platz, placing());
    m_loadedVerort = KeptValue(stored.verort, m_veranstaltung->toPlainText());
    m_loadedJuroren = KeptValue(stored.juroren, m_richter->toPlainText());
    m_loadedKomment = KeptValue(stored.komment, m_bemerkung->toPlainText());
}

QTextEdit *TrophyDlg::addText(int row, const QString &label, int maxHeight)
{
    auto *caption = new QLabel(label, this);
    auto *text = new QTextEdit(this);
    text->setAcceptRichText(false);
    text->setMaximumHeight(maxHeight);
    // Both helpers take the grid as the first item of the dialog's vertical layout, so the
    // constructor adds the grid before calling either of them.
    auto *grid = static_cast<QGridLayout *>(static_cast<QVBoxLayout *>(layout())->itemAt(0)->layout());
    grid->addWidget(caption, row, 0, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(text, row, 1, 1, 3);
    return text;
}

QLineEdit *TrophyDlg::addLine(int row, const QString &label)
{
    auto *line = new QLineEdit(this);
    auto *grid = static_cast<QGridLayout *>(static_cast<QVBoxLayout *>(layout())->itemAt(0)->layout());
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(line, row, 1, 1, 3);
    return line;
}

TROPHY_ TrophyDlg::edited() const
{
    TROPHY_ result = m_loaded;
    if (m_loadedDay.changed(m_date->dateText()))
        result.date = m_date->dateText().isEmpty() ? QDate() : m_date->date();
    // The grade, organiser and prize are taken as shown, without any pairing with the stored
    // values.
    result.ausz = m_praedikat->currentText();
    result.juroren = m_loadedJuroren.written(m_richter->toPlainText());
    result.komment = m_loadedKomment.written(m_bemerkung->toPlainText());
    result.verort = m_loadedVerort.written(m_veranstaltung->toPlainText());
    result.platz = m_loadedPlace.written(placing());
    result.veran = m_veranstalter->text();
    if (m_id.isEmpty())
        result.tid = m_animal; // a change keeps the result's animal
    result.extra = m_preis->text();
    return result;
}

// The placing as the box shows it: the stored text while it is unchanged.
QString TrophyDlg::placing() const
{
    // An unticked box means no placing, so an empty string is passed on to m_loadedPlace.
    if (!m_hasPlatz->isChecked())
        return QString();
    // A changed spin value is written with the dot, so 4 gives "4."; otherwise the box's written
    // text is used.
    return m_platz->isChanged() ? tr("%1.").arg(m_platz->value()) : m_platz->written();
}

void TrophyDlg::platzClicked()
{
    m_platz->setEnabled(m_hasPlatz->isChecked());
}

void TrophyDlg::ok_pressed()
{
    // Text the table cannot hold is refused here, in the dialog's words, before anything is written.
    if (!StorableText::check(this) || !m_date->acceptTyped())
        return;
    TROPHY_ result = edited();
    ObjectDataStore &store = ObjectDataStore::instance();
    // An edit that changed nothing closes the dialog without writing.
    if (!m_id.isEmpty() && result == m_loaded)
        return accept();
    if (m_id.isEmpty()) {
        // addTrophy returns the new id, or a null string when it failed.
        const QString added = store.husbandry().addTrophy(result);
        if (added.isNull())
            return; // the store has told why; the input stays
        m_id = added.trimmed();
    } else {
        result.id = m_id;
        // The check is created before the write and asked afterwards; when it fails, the dialog
        // stays open with the input.
        const WriteCheck check(store);
        store.husbandry().modTrophy(result);
        if (!check.ok())
            return;
    }
    // The dialog is accepted only after a successful add or modify.
    accept();
}

#include "moc_TrophyDlg.cpp"
