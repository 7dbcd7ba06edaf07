#pragma once

#include "session/model/MainModel.h"
#include "session/vo/BaseUserVO.h"
#include "support/AppFixture.h"
#include "ui/popup/PopupFactory.h"

/// What the journeys of the account features share.
class AccountFixture : public AppFixture
{
protected:
    using AppFixture::AppFixture;

    static int openDialogs() { return PopupFactory::instance()->popupMapLength(); }
    static int runningCommands() { return MainModel::instance()->numCurExecutingCommands(); }

    /// The text of the topmost message dialog, which is then confirmed.
    QString dismissMessage()
    {
        const QString message = text("messageLabel");
        tap("okButton");
        return message;
    }

    /// The same for so many dialogs, topmost first.
    QStringList dismissMessages(int count)
    {
        QStringList messages;
        while (messages.size() < count)
            messages << dismissMessage();
        return messages;
    }

    /// Empty while no tip shows.
    QString tip() const { return isShown("tipLabel") ? text("tipLabel") : QString(); }

    /// The arguments of a method's last call, without the token.
    ValueList sent(const QString &method) const
    {
        const QList<StandIn::Call> calls = standIn.calls(method);
        return calls.isEmpty() ? ValueList() : calls.last().args.list().mid(1);
    }

    /// Picks a row of a combo box.
    void choose(const QString &combo, const QString &label)
    {
        tap(combo);
        tapRow(find("comboList"), label);
    }

    /// Taps the row of a spinner list that has this label; it must be near the band.
    void tapRow(QQuickItem *list, const QString &label)
    {
        const auto row = property(list, "labels").toStringList().indexOf(label);
        ASSERT_GE(row, 0) << label.toStdString();
        tap(find("spinnerRow" + QString::number(row), list));
        advance(std::chrono::seconds(1));
        settle();
    }
};
