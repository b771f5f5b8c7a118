#include "MausMain.h"

#include "ArztWidget.h"
#include "ConditionWidget.h"

#include <QStackedWidget>

// The condition page: body data, weights and illnesses of the current animal.
void MausMain::installConditionPage()
{
    m_conditionPage = new ConditionWidget(m_stack);
    QPointer<ConditionWidget> page = m_conditionPage;
    installPage(Condition, page, {[page](const QString &key) { if (page) page->loadAnimal(key); },
                                  [page] { if (page) page->clearAnimal(); }});
}

ConditionWidget *MausMain::conditionPage() const { return m_conditionPage; }

void MausMain::aerzte()
{
    ArztWidget directory(this);
    directory.exec();
}
