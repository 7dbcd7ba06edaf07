#pragma once

#include "session/business/Command.h"
#include "session/business/remoting/WendrelDelegate.h"
#include "session/consts/ServerConsts.h"
#include "session/consts/ServerGateway.h"
#include "session/model/MainModel.h"

/// The base of the commands that speak to the resource-centre server. There is only one such server, so a failure
/// is reported at once and nothing is sent again.
template <typename Data, typename Result>
class BaseWendrelCommand : public Command<Data, Result>
{
protected:
    /// With `disableInterface` the app-wide spinner shows until the request goes out.
    explicit BaseWendrelCommand(bool disableInterface = false)
        : Command<Data, Result>({.quiet = !disableInterface, .failover = false})
    {
    }

    static QString getServerWendrelGatewayURL()
    {
        return ServerConsts::WENDREL_SERVER_URL() + ServerGateway::WENDREL_GATEWAY;
    }

    /// Posts `fields` to a path of the server. A reply that is no error goes to `onReply`, which may throw.
    /// While nobody is logged in the command is dropped instead.
    void post(const QString &path, Record fields, BaseCommand::AnswerHandler onReply)
    {
        if (!MainModel::instance()->user()) {
            this->drop();
            return;
        }
        WendrelDelegate(getServerWendrelGatewayURL(), this->responder(std::move(onReply)))
            .call(path, std::move(fields));
    }
};
