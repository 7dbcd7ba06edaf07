/*
 * Turns the server's list of days into grid rows, gathering the column names on the way, and
 * builds the column descriptions from those names on request. A column's name is both the field it
 * reads from a row and the end of its heading's text key, except for the day column, which has a
 * key of its own.
 */
#include "features/details/vo/TrainingPlanVO.h"

#include "base/consts/AppConsts.h"
#include "session/model/MainModel.h"
#include "ui/pictures/AssetConsts.h"

namespace {

constexpr QLatin1StringView DAY{"day"};
/// Its column comes right after the day's.
constexpr QLatin1StringView LEADING_TASK{"-1"};

} // namespace

TrainingPlanVO::TrainingPlanVO(QObject *parent)
    : ViewVO(parent)
{
}

void TrainingPlanVO::setTrainingPlanData(const Value &days)
{
    // The day column has to be there before any task, because the leading task is inserted at
    // index 1.
    m_columnNames = {DAY};
    m_rows.clear();
    for (const Value &day : days.elements()) {
        Record row{{DAY, day[DAY]}};
        for (const Value &task : day["tasks"].elements()) {
            const QString id = task["id"].toString();
            row.set(id, task["value"]);
            // Columns are the union of the tasks of all days, in the order they first appear.
            // Tasks 5, -1 and 7 give the columns day, -1, 5, 7.
            if (!m_columnNames.contains(id))
                m_columnNames.insert(id == LEADING_TASK ? 1 : m_columnNames.size(), id);
        }
        m_rows.append(row);
    }
    setAllDataLoaded(true);
}

QList<MobileGridComponentColumn> TrainingPlanVO::trainingPlanHeaders() const
{
    QList<MobileGridComponentColumn> columns;
    for (const QString &name : m_columnNames) {
        MobileGridComponentColumn column;
        column.headerText = MainModel::localized(name == DAY ? QString("TrainingPlanColumnDay")
                                                             : QString("TrainingPlanColumnHeading_" + name));
        column.dataField = name;
        // The columns share the content width equally, so four get a quarter each. With no columns
        // the loop does not run and nothing is divided by zero.
        column.actualWidth = double(AppConsts::EXTENDED_TRAINING_CONTENT_WIDTH) / double(m_columnNames.size());
        column.sortable = false;
        column.labelFunction = [](const Value &row, const QString &field) { return row[field].toString(); };
        // The choice between check marks and values is made while the headers are built, so after
        // `setShowDetails` they must be fetched again.
        if (name != DAY && !m_showDetails) {
            column.iconFunction = [](const Value &row, const QString &field) {
                return row[field].toBool() ? QString(AssetConsts::ICON_TRUE) : QString();
            };
        }
        columns.append(column);
    }
    return columns;
}

void TrainingPlanVO::reset()
{
    m_columnNames.clear();
    m_rows.clear();
    m_showDetails = false;
    ViewVO::reset();
}
