// The predictor's input file: saving the two parents and reading them back.
#include "TryWidget.h"

#include "AGenLineEdit.h"
#include "AppPaths.h"
#include "FileDialogs.h"
#include "LegacyText.h"
#include "MessageBoxes.h"

#include <QLineEdit>

PredictorInputFile::Parents TryWidget::fileParents() const
{
    PredictorInputFile::Parents parents;
    for (size_t i = 0; i < 2; ++i) {
        const Parent &p = m_parents[i];
        parents[i] = {p.text->text(), p.breedCode->text(), p.colourCode->text(), p.hairless->text(),
                      p.record.rasse, p.record.farbe, p.record.zeichnung};
    }
    return parents;
}

void TryWidget::saveAs()
{
    if (m_parents[0].text->text().isEmpty() || m_parents[1].text->text().isEmpty()) {
        MessageBoxes::information(this, QStringLiteral("Hmmm..."),
                                  tr("Nichts zum Speichern gefunden?!\nBitte legen Sie zuerst für beide Elternteile "
                                     "einen Farbschlag fest."));
        return;
    }
    QString path = FileDialogs::getSaveFileName(this, tr("Speichern Sie Ihre Eingabe unter..."),
                                                AppPaths::instance().backupDir(), tr("Farborakel-Input (*.fmi)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".fmi"), Qt::CaseSensitive))
        path += QStringLiteral(".fmi");
    if (!LegacyText::writeFile(path, PredictorInputFile::compose(fileParents())))
        MessageBoxes::information(this, tr("Fehler"), tr("Die Orakel-Input-Datei konnte nicht geschrieben werden!"));
}

void TryWidget::openInput()
{
    const QString path = FileDialogs::getOpenFileName(this, tr("Wählen Sie eine Farborakel-Datei..."),
                                                      AppPaths::instance().backupDir(), tr("Farborakel-Input (*.fmi)"));
    if (path.isEmpty())
        return;
    const Result<QString> content = LegacyText::readFile(path);
    if (!content) {
        MessageBoxes::information(this, tr("Fehler"), tr("Der Farborakel-Input konnte nicht ausgelesen werden!"));
        return;
    }
    // The file's lines are laid over what the window holds: a line the file
    // lacks leaves its field as it was. A parent left without a gene code
    // changes nothing at all.
    PredictorInputFile::Parents parents = fileParents();
    PredictorInputFile::read(*content, parents);
    for (int parent = 0; parent < 2; ++parent) {
        if (!parents[size_t(parent)].complete()) {
            showIncomplete(parent);
            return;
        }
    }
    for (int parent = 0; parent < 2; ++parent)
        applyFileParent(parent, parents[size_t(parent)]);
    calculate();
}

void TryWidget::applyFileParent(int parent, const PredictorParent &values)
{
    Parent &p = m_parents[size_t(parent)];
    p.text->setText(values.text);
    p.record.namesText = values.text;
    p.breedCode->setText(values.breedCode);
    p.colourCode->setText(values.colourCode);
    p.hairless->setText(values.hairless);
    p.record.rasse = values.rasse;
    p.record.farbe = values.farbe;
    p.record.zeichnung = values.zeichnung;
}
