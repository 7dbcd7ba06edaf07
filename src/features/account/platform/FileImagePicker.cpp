#include "features/account/platform/FileImagePicker.h"

#include "ui/navigation/UIUtil.h"
#include "ui/popup/PopupFactory.h"

#include <QDir>
#include <QImageReader>
#include <QQuickWindow>
#include <QStandardPaths>

FileImagePicker::FileImagePicker()
{
    connect(PopupFactory::instance(), &PopupFactory::closingAllPopups, this, [this] {
        if (m_fileDialog)
            QMetaObject::invokeMethod(m_fileDialog, "close");
    });
}

void FileImagePicker::pick(const QObject *context, PickHandler onPicked)
{
    if (!m_fileDialog)
        setUpDialog();
    if (!m_fileDialog)
        return;
    m_context = context;
    m_onPicked = std::move(onPicked);
    QMetaObject::invokeMethod(m_fileDialog, "open");
}

/// The dialog's class is private to Qt, so its members can only be named as text.
void FileImagePicker::setUpDialog()
{
    m_fileDialog = m_dialog.get();
    if (!m_fileDialog)
        return;
    const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    m_fileDialog->setProperty("currentFolder",
                              QUrl::fromLocalFile(pictures.exists() ? pictures.path() : QDir::homePath()));
    m_fileDialog->setProperty("parentWindow", QVariant::fromValue<QWindow *>(UIUtil::getStage()));
    connect(m_fileDialog, SIGNAL(accepted()), this, SLOT(onAccepted()));
}

void FileImagePicker::onAccepted()
{
    const PickHandler onPicked = std::exchange(m_onPicked, nullptr);
    if (!onPicked || !m_context)
        return;
    QImageReader reader(m_fileDialog->property("selectedFile").toUrl().toLocalFile());
    reader.setAutoTransform(true);
    onPicked(reader.read());
}
