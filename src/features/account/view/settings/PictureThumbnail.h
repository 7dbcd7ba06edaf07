#pragma once

#include "ui/components/PaintedItem.h"

#include <QFutureWatcher>
#include <QImage>

#include <memory>

/// A picture file, shrunk on a worker thread and cropped to fill the item. A file that cannot be read is no error: it
/// only shows as `Failed`.
class PictureThumbnail : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    /// The pixels that the item's shorter side covers on the screen.
    Q_PROPERTY(int pixelSize READ pixelSize WRITE setPixelSize NOTIFY pixelSizeChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum Status { Empty, Loading, Ready, Failed };
    Q_ENUM(Status)

    explicit PictureThumbnail(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    int pixelSize() const { return m_pixelSize; }
    void setPixelSize(int pixelSize);
    Status status() const { return m_status; }

    /// At least `pixels` on its shorter side, where the picture has so many.
    static QImage load(const QString &path, int pixels);

    void paint(QPainter *painter) override;

signals:
    void sourceChanged();
    void pixelSizeChanged();
    void statusChanged();

private:
    void reload();
    void setStatus(Status status);

    QUrl m_source;
    int m_pixelSize = 0;
    Status m_status = Empty;
    QImage m_image;
    /// Replaced by each load, so that an earlier one that ends late is dropped with it.
    std::unique_ptr<QFutureWatcher<QImage>> m_loading;
};
