#pragma once

#include "COLOR_.h"

#include <QWizardPage>

class QComboBox;
class QLineEdit;

// Breed, colour and eye colour of the new animal, chosen in the colour dialog.
class ColorPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit ColorPage(QWidget *parent);
    int nextId() const override;
    // Going back keeps the choice.
    void cleanupPage() override {}

    const COLOR_ &colour() const { return m_colour; }

public slots:
    void showColorSelector();
    void eyes(int index);

protected:
    // The own young's variant registers its field under its own name.
    ColorPage(QWidget *parent, const QString &fieldName);
    // The gene codes of the record as the settings want them shown.
    static QString geneCodeText(const COLOR_ &colour);

    COLOR_ m_colour;
    QLineEdit *m_names = nullptr;
    QLineEdit *m_codes = nullptr;
    QComboBox *m_eyes = nullptr;
};
