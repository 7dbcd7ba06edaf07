// The languages and their string tables, merged from the files under strings/.

#include "base/consts/AppConsts.h"
#include "base/reflections/Json.h"
#include "base/storage/FileUtil.h"
#include "servers/Services.h"

#include <QDir>
#include <QMap>

namespace {

using Texts = QMap<QString, QString>;

// Merges the language's files in name order, so when two files give the same key, the text of the
// later name stands.
Texts textsOf(const QString &language)
{
    Texts texts;
    for (const QFileInfo &file : QDir(":/strings/" + language).entryInfoList(QDir::Files, QDir::Name)) {
        // An unreadable file is parsed as empty text, and text that does not parse becomes an
        // empty Value, so the check below deals with both.
        const Value table = Json::parse(FileUtil::readFile(file.filePath()).value_or("")).value_or(Value());
        if (!table.isRecord())
            qFatal("%s is not a JSON object", qPrintable(file.filePath()));
        for (const auto &[key, text] : table.record()) {
            // The text itself is the default, so a new key compares equal and passes silently, as
            // does a repeated identical text.
            if (texts.value(key, text.toString()) != text.toString())
                qWarning("%s gives \"%s\" a second text", qPrintable(file.filePath()), qPrintable(key));
            texts.insert(key, text.toString());
        }
    }
    return texts;
}

// The map is sorted, so the rows come out in key order.
ValueList tableOf(const Texts &texts)
{
    ValueList rows;
    for (const auto &[key, text] : texts.asKeyValueRange())
        rows.append(Record{{"name", QString(AppConsts::STRING_RESOURCE_PREFIX + key)}, {"translated", text}});
    return rows;
}

void serve(Services &services)
{
    const QList<std::pair<QString, QString>> names{{AppConsts::DEFAULT_LANGUAGE_CODE, "English"}, {"sv-SE", "Svenska"}};

    ValueList languages;
    QHash<QString, Texts> translations;
    for (const auto &[code, name] : names) {
        languages.append(Record{{"languageCode", code}, {"languageName", name}});
        // Read once here; the handlers keep copies.
        translations.insert(code, textsOf(code));
    }

    services.addMethod("get_languages", Services::Access::Open, [languages](const Call &) { return languages; });
    services.addMethod("get_string_array", Services::Access::Open, [translations](const Call &call) {
        // English goes in first and the requested language over it, so a key without a translation
        // stays English, and an unknown code yields the English table.
        Texts texts = translations.value(AppConsts::DEFAULT_LANGUAGE_CODE);
        texts.insert(translations.value(call.arg(0).toString()));
        return tableOf(texts);
    });
}

const Feature feature(serve);

} // namespace
