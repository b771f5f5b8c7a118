#pragma once

#include <QString>

#include "COLOR_.h"

class QTextBrowser;
class QWidget;
class WurfTheorie;

// The computed views of a pair that both pair windows show: the predicted
// breeds and colours of the young, their inbreeding coefficient, ancestor loss
// and blood shares. Each view is computed once per pair, when first shown; one
// ancestor computation serves ancestor loss and blood share.
class PairReports
{
public:
    enum View { Prediction, Inbreeding, AncestorLoss, BloodShare, ViewCount };

    // The views' widgets are made children of parent.
    explicit PairReports(QWidget *parent);

    QWidget *widget(View view) const;
    QTextBrowser *browser(View view) const; // none for the prediction
    bool computed(View view) const { return m_computed[view]; }

    // A new pair: every view is emptied and will compute again when shown.
    void setPair(const QString &mother, const QString &father, const COLOR_ &motherColour,
                 const COLOR_ &fatherColour);
    // Computes the view for the current pair unless it has been already.
    void show(View view);

private:
    bool m_computed[ViewCount] = {};
    QString m_mother;
    QString m_father;
    COLOR_ m_motherColour;
    COLOR_ m_fatherColour;
    WurfTheorie *m_prediction = nullptr;
    QTextBrowser *m_inbreeding = nullptr;
    QTextBrowser *m_ancestorLoss = nullptr;
    QTextBrowser *m_bloodShare = nullptr;
};
