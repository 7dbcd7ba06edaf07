#pragma once

#include "base/reflections/TransformerUtil.h"
#include "session/business/Command.h"
#include "session/business/Commands.h"

#include <QString>

#include <any>

struct HttpResponse;

struct JsonFileRequest
{
    /// The file's full URL.
    QString path;
    /// Makes the result from the parsed file.
    AnswerConverter<std::any> resultClass;
};

namespace CommandEvent {

/// Run it with `LoadJSONCommand::load`, which gives the result its type.
inline constexpr EventType<JsonFileRequest, std::any> LOAD_JSON{"LOAD_JSON"};

} // namespace CommandEvent

/// Fetches a small JSON file as a value object. A failure never reaches the failure popup.
class LoadJSONCommand final : public Command<JsonFileRequest, std::any>
{
public:
    template <typename ResultClass>
    static void load(const QString &path, Handlers<ResultClass> handlers)
    {
        CommandVO request(CommandEvent::LOAD_JSON, {path, TransformerUtil::convert<ResultClass>});
        request.handlers = std::move(handlers);
        Commands::runCommand(request);
    }

    LoadJSONCommand();

private:
    void execute() override;
    void onResponse(const HttpResponse &response);
    void onFile(const Value &file);
};
