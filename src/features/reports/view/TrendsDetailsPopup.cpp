/*
 * Turns the grid of one training's report into key and value records for QML, and sends the user
 * on to the training itself.
 */
#include "features/reports/view/TrendsDetailsPopup.h"

#include "session/business/Commands.h"
#include "session/business/NavigationEvent.h"

void TrendsDetailsPopup::setExtData(const Data &data)
{
    m_userName = data.userName;
    // Without a grid the rows stay empty.
    m_rows.clear();
    if (data.gridData) {
        for (const ReportDetailsGridVO::Pair &pair : data.gridData->getPairs())
            m_rows.append(QVariantMap{{"key", pair.key}, {"value", pair.value}});
    }
    emit rowsChanged();
}

void TrendsDetailsPopup::viewDetails()
{
    Commands::runEvent(NavigationEvent::SHOW_USER_TRAINING_DETAILS, {m_userName, TrainingDetailsPanelState::EXTENDED});
    close();
}
