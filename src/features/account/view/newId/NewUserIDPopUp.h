/*
 * Keeps one copy of the training record, which the properties and both actions read. The
 * properties are constant and announce no change, so `setExtData` has to run before QML binds to
 * them, or the popup would keep showing empty texts.
 */
#pragma once

#include "session/vo/CreatedTrainingVO.h"
#include "ui/popup/BasePopup.h"

/// Shows the credentials of a new training login, to be copied or e-mailed.
class NewUserIDPopUp : public BasePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString username READ username CONSTANT)
    Q_PROPERTY(QString password READ password CONSTANT)
    Q_PROPERTY(QString estimatedEndDate READ estimatedEndDate CONSTANT)

public:
    using Data = CreatedTrainingVO;

    // Replaces the whole record and emits nothing.
    void setExtData(const CreatedTrainingVO &training) { m_training = training; }

    QString username() const { return m_training.username; }
    QString password() const { return m_training.password; }
    QString estimatedEndDate() const { return m_training.estimatedEndDate; }

    Q_INVOKABLE void copy() const;
    Q_INVOKABLE void sendPdf() const;

private:
    CreatedTrainingVO m_training;
};
