/*
 * Loads a local picture on a pool thread and paints its middle part to fill the item. A new source
 * or size drops the load under way and starts another, with the status going from Loading to Ready
 * or Failed. Members are touched only by the item's own code and the watcher's handler, not by the
 * worker.
 */
#include "features/account/view/settings/PictureThumbnail.h"

#include <QImageReader>
#include <QPainter>
#include <QPromise>
#include <QThreadPool>

PictureThumbnail::PictureThumbnail(QQuickItem *parent)
    : PaintedItem(parent)
{
}

void PictureThumbnail::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    reload();
}

void PictureThumbnail::setPixelSize(int pixelSize)
{
    if (pixelSize == m_pixelSize)
        return;
    m_pixelSize = pixelSize;
    emit pixelSizeChanged();
    reload();
}

QImage PictureThumbnail::load(const QString &path, int pixels)
{
    QImageReader reader(path);
    // Turns the picture as its metadata says.
    reader.setAutoTransform(true);
    // A size that can't be told is invalid, and the picture is then read at full size. Otherwise
    // the shorter side is brought down to `pixels`: 4000 by 2000 at 200 becomes 400 by 200.
    // Smaller pictures aren't enlarged.
    const QSize size = reader.size();
    // A photograph is decoded straight at the size shown, which is much quicker than shrinking it afterwards.
    if (size.isValid() && pixels > 0 && std::min(size.width(), size.height()) > pixels)
        reader.setScaledSize(size.scaled(pixels, pixels, Qt::KeepAspectRatioByExpanding));
    return reader.read();
}

void PictureThumbnail::reload()
{
    // Without its watcher an earlier load can no longer deliver, so a late result can't replace
    // the new picture. The worker itself runs on to its end.
    m_loading.reset();
    m_image = {};
    update();
    if (!m_source.isLocalFile() || m_pixelSize <= 0) {
        setStatus(Empty);
        return;
    }

    setStatus(Loading);
    // Shared between this function and the worker, as a promise can't be copied.
    auto promise = std::make_shared<QPromise<QImage>>();
    m_loading = std::make_unique<QFutureWatcher<QImage>>();
    // Connected before the future is set, so that a quick load can't finish unnoticed.
    connect(m_loading.get(), &QFutureWatcherBase::finished, this, [this, watcher = m_loading.get()] {
        m_image = watcher->result();
        setStatus(m_image.isNull() ? Failed : Ready);
        update();
    });
    m_loading->setFuture(promise->future());
    // Takes path and size by value and not `this`, so the item may be destroyed while the worker
    // reads.
    QThreadPool::globalInstance()->start([promise, path = m_source.toLocalFile(), pixels = m_pixelSize] {
        promise->start();
        // A failed read adds a null image, so the handler has a result to take in either case.
        promise->addResult(load(path, pixels));
        promise->finish();
    });
}

void PictureThumbnail::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

void PictureThumbnail::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The middle of the picture, in the item's shape.
    QRectF crop({}, size().scaled(QSizeF(m_image.size()), Qt::KeepAspectRatio));
    // A 400 by 200 picture in a square item gives a crop of 200 by 200, moved to begin at x = 100.
    crop.moveCenter(QRectF(m_image.rect()).center());
    painter->drawImage(boundingRect(), m_image, crop);
}
