/*
 * Ties a wizard page to the shared training record: a change of the record or of the language
 * comes out as the one signal `changed`, to which the pages' properties listen.
 */
#include "features/account/view/newId/WizardPage.h"

#include "session/model/MainModel.h"

WizardPage::WizardPage(TrainingDataVO &record, QObject *parent)
    : BaseDataView(parent)
    , m_trainingData(record)
{
    connect(&record, &TrainingDataVO::choicesChanged, this, &WizardPage::changed);
    // Summaries and similar texts are built from localized strings, so they go stale with the
    // language too.
    connect(this, &BaseView::stringsChanged, this, &WizardPage::changed);
}

HelpDataVO WizardPage::bubble(const QString &topic, int number, QPointF anchor, QPointF padding)
{
    // Topic "NewIDInfo" with number 1 reads "NewIDInfoHelpHeader1" and "NewIDInfoHelpText1".
    return {.header = MainModel::localized(topic + "HelpHeader" + QString::number(number)),
            .helpText = MainModel::localized(topic + "HelpText" + QString::number(number)),
            .circleX = anchor.x(),
            .circleY = anchor.y(),
            .paddingLeft = padding.x(),
            .paddingTop = padding.y()};
}
