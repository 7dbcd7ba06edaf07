#pragma once

#include "features/account/vo/TrainingDataVO.h"
#include "ui/view/BaseDataView.h"

/// A page of the wizard for a new ID. All that it shows is at hand, so it leaves the spinner alone.
class WizardPage : public BaseDataView
{
    Q_OBJECT
    QML_ANONYMOUS

signals:
    void changed();

protected:
    /// `record` must outlive the page.
    WizardPage(TrainingDataVO &record, QObject *parent);

    TrainingDataVO &trainingData() const { return m_trainingData; }
    const TrainingChoices &choices() const { return m_trainingData.choices(); }

    /// The help bubble with that number among the texts of `topic`. Its hole's square begins at `anchor` and the
    /// padding.
    static HelpDataVO bubble(const QString &topic, int number, QPointF anchor, QPointF padding);

    void showActivityIndicator() override {}
    void hideActivityIndicator() override {}

private:
    TrainingDataVO &m_trainingData;
};
