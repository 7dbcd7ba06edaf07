#pragma once

#include <QLatin1StringView>

class World;

/// The sample clinics, people and trainings.
namespace Samples {

/// The password of every sample account but the demonstration ones.
inline constexpr QLatin1StringView PASSWORD{"otter42"};

/// The demonstration entry's account. Each edition has one more, named by its code, the suffix and the tail.
inline constexpr QLatin1StringView DEMO_USER_NAME{"test"};
inline constexpr QLatin1StringView DEMO_PASSWORD{"lamp47"};
inline constexpr QLatin1StringView DEMO_SUFFIX{"en"};
inline constexpr QLatin1StringView DEMO_TAIL{"demo"};

/// Fills an empty world. The clinics get `trainings` trainings in all, but at least those of the named trainees.
void populate(World &world, int trainings);

} // namespace Samples
