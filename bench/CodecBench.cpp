// Decoding an answer of ten thousand trainings, against the same rows as JSON; and mapping them, against decoding.

#include "Figures.h"

#include "base/amf/Amf.h"
#include "base/reflections/BaseVO.h"
#include "base/reflections/Json.h"
#include "session/vo/TrainingVO.h"
#include "support/StandIn.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr qsizetype ROWS = 10'000;
constexpr int RUNS = 15;

/// The trainings of the whole clinic, as the stand-in sends them.
Amf::Envelope trainingsAnswer()
{
    // The sample must yield at least ROWS trainings for the coach, since the test cuts the answer
    // to exactly that many.
    const StandIn standIn({"--trainings", "15000"});
    const Value coach = standIn.logIn("coach");
    // The token goes out twice: as the user id in the Credentials header and as the first argument
    // of the call.
    const Amf::Envelope call{
        .headers = {{"Credentials", false, Record{{"userid", coach["token"]}, {"password", ""}}}},
        .messages = {{"get_trainings", "/1", ValueList{coach["token"], true, "", true}}},
    };
    const QByteArray header = QByteArray("content-type: ") + Amf::CONTENT_TYPE.latin1() + "\r\n";
    return Amf::decodeEnvelope(
        standIn.fetch(standIn.settings().serverUrls.first() + "ctgw/", Amf::encodeEnvelope(call), header).body);
}

// Process CPU time rather than wall time, so waiting for a busy machine does not count, but work
// on other threads of the process does.
double cpuMilliseconds(const std::function<void()> &work)
{
    const auto before = Figures::cpuTime();
    work();
    return double((Figures::cpuTime() - before).count()) / 1e6;
}

} // namespace

TEST(Codec, DecodeAndMapping)
{
    Amf::Envelope answer = trainingsAnswer();
    ASSERT_EQ(answer.messages.size(), 1);
    const ValueList rows = answer.messages.first().body.list().first(ROWS);
    ASSERT_EQ(rows.size(), ROWS);
    // The cut rows are encoded again, so that the AMF and the JSON hold the same rows, and the
    // fetch stays outside the timing.
    answer.messages.first().body = rows;
    const QByteArray amf = Amf::encodeEnvelope(answer);
    const QByteArray json = Json::stringify(rows);

    QList<double> decoding;
    QList<double> parsing;
    QList<double> mapping;
    for (int run = 0; run < RUNS; ++run) {
        // Declared outside the timed work, as the mapping below reads what the decoding leaves
        // here.
        Value body;
        decoding.append(cpuMilliseconds([&] { body = Amf::decodeEnvelope(amf).messages.first().body; }));
        QVariant parsed;
        // The conversion to QVariant is timed too, so that both sides end in a tree of values
        // rather than in a parsed document.
        parsing.append(cpuMilliseconds([&] { parsed = QJsonDocument::fromJson(json).toVariant(); }));
        ASSERT_EQ(parsed.toList().size(), ROWS);
        QList<TrainingVO> trainings;
        mapping.append(cpuMilliseconds([&] { trainings = BaseVO::createArray<TrainingVO>(body); }));
        ASSERT_EQ(trainings.size(), ROWS);
    }
    std::fprintf(stderr, "decode: %.1f ms against %.1f ms; mapping: %.1f ms\n", Figures::median(decoding),
                 Figures::median(parsing), Figures::median(mapping));
    Figures::measured("decode", Figures::median(decoding));
    Figures::yardstick("decode", Figures::median(parsing));
    Figures::measured("mapping", Figures::median(mapping));
    // The decoding median serves twice, as a measurement against JSON and as the yardstick here.
    // Medians of 40 ms decoding, 50 ms parsing and 60 ms mapping would give ratios of 0.80 and
    // 1.50.
    Figures::yardstick("mapping", Figures::median(decoding));
}
