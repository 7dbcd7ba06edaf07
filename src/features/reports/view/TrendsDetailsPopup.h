#pragma once

#include "features/reports/vo/TrendsGridVO.h"
#include "ui/popup/BasePopup.h"

#include <memory>

/// The figures of one training for the period, with a way on to the training itself.
class TrendsDetailsPopup : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the reports screen")
    /// Records of "key" and "value".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    struct Data
    {
        /// The trainee's user name.
        QString userName;
        std::shared_ptr<ReportDetailsGridVO> gridData;
    };

    void setExtData(const Data &data);
    QVariantList rows() const { return m_rows; }

    /// Opens the training in the details panel, wide open, and closes.
    Q_INVOKABLE void viewDetails();

signals:
    void rowsChanged();

private:
    QString m_userName;
    QVariantList m_rows;
};
