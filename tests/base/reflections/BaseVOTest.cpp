/*
 * Checks how raw records are mapped to typed objects by way of property tables. An owner with
 * nested pets covers renamed keys, default values, nested JSON text and a class chosen from the
 * data. The tests build owners from raw records and compare fields, or expect a `MappingError`.
 */
#include "base/reflections/BaseIdVO.h"
#include "support/Printers.h"

namespace {

struct PetVO : BaseIdVO
{
    static std::shared_ptr<PetVO> getItemType(const Value &raw);
};

struct DogVO : PetVO
{
    QString trick;

    const Properties &properties() const override
    {
        // The parent's table comes first and the class adds its own entry. It is built once, on
        // the first call.
        static const Properties table = PetVO::properties() + Properties{{"trick", &DogVO::trick}};
        return table;
    }
};

std::shared_ptr<PetVO> PetVO::getItemType(const Value &raw)
{
    // A record without "kind" becomes a plain pet. No table lists the key, so `toRecord` does not
    // give it back.
    return raw["kind"] == Value("dog") ? std::make_shared<DogVO>() : std::make_shared<PetVO>();
}

// The initial values differ from the defaults in the table, so a test can tell a field left alone
// from one that got its default. `draft` has no entry, so raw data must not reach it.
struct OwnerVO : BaseVO
{
    QString userName = "initial";
    bool isActive = false;
    int level = 0;
    double weight = 1;
    QDateTime since;
    std::optional<BaseIdVO> home;
    QList<std::shared_ptr<PetVO>> pets;
    qsizetype keyCount = 0;
    QString draft;

    const Properties &properties() const override
    {
        static const Properties table{
            {"userName", &OwnerVO::userName},
            Property("isActive", &OwnerVO::isActive).remoteName("active"),
            Property("level", &OwnerVO::level).defaultValue(5),
            Property("weight", &OwnerVO::weight).defaultValue(5),
            {"since", &OwnerVO::since},
            Property("home", &OwnerVO::home).serialized(),
            {"pets", &OwnerVO::pets},
            {"keyCount", &OwnerVO::keyCount, [](const Value &raw) { return raw.record().size(); }},
        };
        return table;
    }
};

OwnerVO owner(const Record &raw)
{
    // Null makes no object, and `value()` would then throw, so callers pass a record.
    return BaseVO::create<OwnerVO>(raw).value();
}

} // namespace

TEST(BaseVO, FindsKeysInOrderOfPreference)
{
    EXPECT_EQ(owner({{"UserName", "c"}, {"username", "b"}, {"userName", "a"}}).userName, "a");
    EXPECT_EQ(owner({{"UserName", "c"}, {"username", "b"}}).userName, "b");
    EXPECT_EQ(owner({{"UserName", "c"}}).userName, "c");
    EXPECT_EQ(owner({{"USERNAME", "d"}}).userName, "initial");
    // The remote name wins over the field's own name.
    EXPECT_FALSE(owner({{"isActive", true}, {"active", false}}).isActive);
    // A text that is not empty counts as true, even "false".
    EXPECT_TRUE(owner({{"IsActive", "false"}}).isActive);
    // The remote name is not tried with a capital letter, unlike the field's own.
    EXPECT_FALSE(owner({{"Active", true}}).isActive);
}

TEST(BaseVO, NullMissingAndDefaultValuesDiffer)
{
    EXPECT_FALSE(BaseVO::create<OwnerVO>(nullptr));
    EXPECT_TRUE(owner({{"userName", nullptr}}).userName.isNull());
    EXPECT_EQ(owner({}).level, 5);
    // A default replaces 0 as well as a missing value. For `weight`, null gives 0, while a text
    // that is no number gives the default.
    EXPECT_EQ(owner({{"level", 0}}).level, 5);
    EXPECT_EQ(owner({{"weight", nullptr}}).weight, 0);
    EXPECT_EQ(owner({{"weight", "abc"}}).weight, 5);
}

TEST(BaseVO, BuildsNestedRecordsOfTheClassThatTheFamilyChooses)
{
    const OwnerVO built = owner({
        {"since", "2017/09/29 14:30:00 UTC"},
        {"home", R"({"id": 4})"},
        {"pets", ValueList{Record{{"id", 1}}, nullptr, Record{{"id", "2"}, {"kind", "dog"}, {"trick", "sit"}}}},
        {"draft", "from outside"},
    });

    EXPECT_EQ(built.since, QDateTime({2017, 9, 29}, {14, 30}, Qt::UTC));
    EXPECT_EQ(built.home->toString(), " id:4");
    // The null among the pets is dropped, and the ID "2" has become a number.
    EXPECT_EQ(built.toRecord()["pets"], Value(ValueList{Record{{"id", 1}}, Record{{"id", 2}, {"trick", "sit"}}}));
    // Four keys at the top level, counting "draft", which no property takes.
    EXPECT_EQ(built.keyCount, 4);
    EXPECT_TRUE(built.draft.isEmpty());
    EXPECT_FALSE(owner({{"since", "soon"}}).since.isValid());
}

TEST(BaseVO, DataOfTheWrongShapeIsAnError)
{
    EXPECT_THROW(BaseVO::create<OwnerVO>("a text"), MappingError);
    EXPECT_THROW(owner({{"pets", ValueList{3}}}), MappingError);
    EXPECT_THROW(owner({{"home", "{not json"}}), MappingError);
}
