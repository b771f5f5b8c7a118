#include "PhotoModDialog.h"

#include "AppFonts.h"
#include "AppPaths.h"
#include "DialogButtons.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "NoPicture.h"
#include "PhoMoDialog.h"
#include "PictureFit.h"
#include "PictureImport.h"
#include "PictureLoader.h"
#include "PicturePath.h"
#include "ProgramSettings.h"
#include "SettingIds.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int ModPreviewSize = 250;
constexpr int ModPreviewPicture = 238;

QLabel *boldCaption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(boldFont());
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}
} // namespace

PhotoModDialog::PhotoModDialog(QWidget *parent, const QString &path, const QString &caption, bool mainPicture)
    : QDialog(parent), m_opening(path), m_mainAtOpening(mainPicture)
{
    setWindowTitle(tr("Bild einfügen, ändern, löschen..."));
    auto *load = new QPushButton(tr("Bild laden"), this);
    auto *remove = new QPushButton(tr("Bild löschen"), this);
    m_preview = new QLabel(this);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_preview->setLineWidth(1);
    m_preview->setFixedSize(ModPreviewSize, ModPreviewSize);
    m_caption = new QLineEdit(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setMaxLength(40);
    m_main = new QCheckBox(tr("zusammen mit den Stammdaten anzeigen"), this);
    m_main->setChecked(mainPicture);

    auto *grid = new QGridLayout;
    grid->addWidget(boldCaption(tr("Vorschau:"), this), 0, 0);
    grid->addWidget(load, 1, 0);
    grid->addWidget(remove, 2, 0);
    grid->addWidget(boldCaption(tr("Untertitel:"), this), 4, 0);
    grid->addWidget(m_preview, 0, 1, 4, 2, Qt::AlignCenter);
    grid->addWidget(m_caption, 4, 1, 1, 2);
    grid->addWidget(m_main, 5, 1, 1, 2);
    grid->setRowStretch(3, 10);

    // This dialog's own texts carry no shortcut letters.
    auto *buttons = new DialogButtons(this);
    QPushButton *accept = buttons->addButton(tr("Übernehmen"));
    accept->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Abbrechen"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    connect(load, &QPushButton::clicked, this, &PhotoModDialog::setPix);
    connect(remove, &QPushButton::clicked, this, &PhotoModDialog::delPix);
    connect(accept, &QPushButton::clicked, this, &PhotoModDialog::ok_pressed);
    connect(cancel, &QPushButton::clicked, this, &PhotoModDialog::reject);

    m_preview->setPixmap(noPicturePixmap());
    showPreview(path);
    m_caption->setText(caption);
}

QString PhotoModDialog::caption() const { return m_caption->text(); }
bool PhotoModDialog::isMainPicture() const { return m_main->isChecked(); }

void PhotoModDialog::showPreview(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const QImage image = PictureLoader::load(path, [](QSize own) {
        return own.height() > own.width() ? PictureFit::toHeight(own, ModPreviewPicture)
                                          : PictureFit::toWidth(own, ModPreviewPicture);
    });
    if (image.isNull())
        return;
    m_preview->setPixmap(QPixmap::fromImage(image));
    m_chosen = path;
}

void PhotoModDialog::setPix()
{
    ProgramSettings &settings = ProgramSettings::instance();
    QString start = settings.readString(SettingId::StBackpath);
    if (start.isEmpty())
        start = AppPaths::instance().pixDir();
    const QString chosen =
        FileDialogs::getOpenFileName(this, tr("Wählen Sie ein Bild..."), start, PhoMoDialog::fileFilter());
    if (chosen.isEmpty())
        return;
    settings.writeString(SettingId::StBackpath, QFileInfo(chosen).absolutePath());
    showPreview(chosen);
}

void PhotoModDialog::delPix()
{
    m_preview->setPixmap(noPicturePixmap());
    m_chosen.clear();
}

// A picture of the same name but other contents is copied under a free name,
// so that the gallery never shows another picture than the one chosen.
void PhotoModDialog::ok_pressed()
{
    if (!m_chosen.isEmpty() && m_chosen != m_opening) {
        const auto imported = PictureImport::import(m_chosen);
        if (!imported) {
            MessageBoxes::warning(this, tr("Fehler"), imported.error().text);
            return;
        }
        const QString target = AppPaths::instance().picturePath(imported->name);
        if (imported->reused && !imported->sameFile && imported->name == PicturePath::fileName(m_chosen))
            MessageBoxes::information(this, tr("Ohhh..."),
                                      tr("Kann es sein, daß eine Bilddatei gleichen Namens bereits existiert?\n"
                                         "Das Programm verwendet die Vorhandene."));
        showPreview(target);
        m_chosen = target;
    }
    m_mainChanged = m_main->isChecked() != m_mainAtOpening;
    accept();
}
