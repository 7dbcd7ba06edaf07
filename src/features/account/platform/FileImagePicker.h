#pragma once

#include "features/account/platform/ImagePicker.h"
#include "features/account/platform/OnDemand.h"

#include <QObject>
#include <QPointer>

/// The image picker of a desktop: a file dialog.
class FileImagePicker : public QObject, public ImagePicker
{
    Q_OBJECT

public:
    FileImagePicker();

    void pick(const QObject *context, PickHandler onPicked) override;

private slots:
    void onAccepted();

private:
    void setUpDialog();

    OnDemand m_dialog{"ImageFileDialog.qml"};
    QPointer<QObject> m_fileDialog;
    QPointer<const QObject> m_context;
    PickHandler m_onPicked;
};
