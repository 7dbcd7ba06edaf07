#pragma once

#include <QList>
#include <QString>

/// An edition of the training programme.
struct Edition
{
    int programVersion;
    QString code;
    int youngest; ///< The ages it is made for.
    int oldest;
    QList<int> exercises;
};

/// A template that trainings are made from.
struct Product
{
    int templateId;
    const Edition *edition;
    int sessionMinutes;
    int days;
};

/// A plan by which a training can be extended. A plus plan starts a second training with a login of its own.
struct ExtensionPlan
{
    int id;
    int days; ///< The days that a plain plan adds.
    bool plus;
    QList<const Edition *> editions;
};

/// What the programme offers.
namespace Catalogue {

inline const Edition KX{29, "KX", 7, 17, {3, 7, 8, 9, 14, 17, 19, 20, 21, 22, 23, 24}};
inline const Edition HZ{30, "HZ", 18, 64, {25, 26, 27, 29, 30, 31, 32, 33, 47, 48, 49, 52}};
inline const Edition VN{31, "VN", 4, 6, {53, 54, 58, 63, 74, 75, 76}};
inline const Edition NZVO{35, "NZVO", 9, 40, {85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 99, 100, 101, 102}};

/// The tasks of a progress measurement (ZRT).
inline constexpr int INSTRUCTIONS_TASK = 125;
inline constexpr int WORKING_MEMORY_TASK = 126;
inline constexpr int MATH_TASK = 128;

inline const QList<Product> PRODUCTS{
    {2925, &KX, 25, 40}, {2935, &KX, 35, 30}, {2950, &KX, 50, 25}, {3025, &HZ, 25, 40},
    {3035, &HZ, 35, 30}, {3050, &HZ, 50, 25}, {3115, &VN, 15, 25}, {3525, &NZVO, 25, 30},
};

inline const QList<ExtensionPlan> EXTENSION_PLANS{
    {501, 10, false, {&KX, &HZ, &VN}},
    {502, 20, false, {&KX}},
    {601, 0, true, {&KX, &HZ}},
};

/// Null for an unknown template.
inline const Product *product(int templateId)
{
    for (const Product &candidate : PRODUCTS) {
        if (candidate.templateId == templateId)
            return &candidate;
    }
    return nullptr;
}

} // namespace Catalogue
