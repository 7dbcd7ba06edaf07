#pragma once

#include "ui/view/ILocalazable.h"
#include "ui/view/Skinned.h"

#include <any>
#include <functional>
#include <optional>
#include <variant>

/// The base of every dialog; docs/screens.md shows how to add one. A dialog is opened once, by `PopupFactory`, and
/// is deleted after it has closed: keep it in a `QPointer`.
class BasePopup : public Skinned, public ILocalazable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(QPointF position READ position NOTIFY positionChanged)
    Q_PROPERTY(QRectF dimArea READ dimArea CONSTANT)
    /// A modal dialog above leaves so little of this one in sight that it is not drawn.
    Q_PROPERTY(bool covered READ isCovered NOTIFY coveredChanged)

public:
    /// A dialog that takes data names its type here, and has a `setExtData` that takes it.
    using Data = std::monostate;
    /// What the OK handler is called with.
    using Result = void;

    explicit BasePopup(QObject *parent = nullptr);

    QString skinProperty() const override { return QStringLiteral("popup"); }

    QString message() const { return m_message; }
    void setMessage(const QString &message);

    /// Calls the OK handler, then closes. A dialog with a `Result` calls `acceptWith` instead.
    Q_INVOKABLE void accept() { acceptWith(std::any()); }
    /// Calls the cancel handler, then closes.
    Q_INVOKABLE void cancel();
    /// Closes without calling a handler. Harmless when repeated.
    Q_INVOKABLE void close();
    bool isOpen() const { return m_open; }

    void updateStrings() override {}

    /// The top left corner in the application. It follows the size of the skin until `move` fixes it.
    QPointF position() const;
    void move(const QPointF &position);
    /// Where in the application's area the dialog lies; in the centre unless set.
    void setAlignment(Qt::Alignment alignment);
    /// Room to leave at the left: the dialog moves right by half of it.
    void setMarginLeft(qreal margin);
    /// The part of the application that the dialog is aligned in, in place of the whole; empty for the whole.
    void setArea(const QRectF &area);
    /// Room to leave between the dialog and the edges that it is aligned to.
    void setEdgeMargin(qreal margin);
    void updatePopUpPosition() { emit positionChanged(); }

    /// What is dimmed and blocked under the dialog; empty when it is not modal.
    QRectF dimArea() const { return m_dimArea; }
    /// Where the dialog lies in the application; empty before its skin is made.
    QRectF bounds() const;
    bool isCovered() const { return m_covered; }
    void setCovered(bool covered);

signals:
    /// Announced exactly once, however the dialog closes.
    void closed();
    void messageChanged();
    void positionChanged();
    void coveredChanged();

protected:
    /// The message and the data are set by now; the skin is made next.
    virtual void onOpen() {}
    /// Runs once, before `closed`.
    virtual void onClose() {}

    /// `result` must be of the dialog's `Result` type.
    void acceptWith(const std::any &result);
    /// These two leave the dialog open, and do nothing once it has closed.
    void callOkHandler(const std::any &result = {}) const;
    void callCancelHandler() const;

private:
    friend class PopupFactory;

    QPointer<const QObject> m_context;
    std::function<void(const std::any &)> m_okHandler;
    std::function<void()> m_cancelHandler;
    QString m_message;
    QRectF m_dimArea;
    std::optional<QPointF> m_fixedPosition;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    qreal m_marginLeft = 0;
    QRectF m_area;
    qreal m_edgeMargin = 0;
    bool m_open = true;
    bool m_covered = false;
};
