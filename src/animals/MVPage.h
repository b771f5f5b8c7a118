#pragma once

#include <QWizardPage>

class QLineEdit;
class QModelIndex;
class SpecialClickTreeView;
class SpecialItemModel;

// The choice of one of the user's young that is still available for the stock.
class MVPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit MVPage(QWidget *parent);
    int nextId() const override;
    bool isComplete() const override;
    void initializePage() override;

public slots:
    void aSingleClick(const QModelIndex &index);

private:
    SpecialClickTreeView *m_list = nullptr;
    SpecialItemModel *m_model = nullptr;
    QLineEdit *m_key = nullptr;
};
