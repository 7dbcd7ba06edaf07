#include "servers/Protocol.h"

#include "servers/Services.h"

HttpResponse ResourceCentreProtocol::answer(const Received &received, const Services &services) const
{
    constexpr QLatin1StringView root{"/wendrel/"};
    if (!received.request.path.startsWith(root))
        return {.status = 404};
    if (received.request.verb != "POST" || !received.args.isRecord())
        return {.status = 400};

    Account *user = services.world().holderOf(received.args["token"].toString());
    if (!user)
        return refusal(received, "bad token");

    const Services::Handler handler = services.resourcePaths().value(received.request.path.sliced(root.size()));
    return result(received, handler ? handler({services.world(), user, received.args}) : Record());
}
