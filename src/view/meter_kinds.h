#pragma once
// The instruments of the experiment area as data: the five needle meters and
// the twenty positions of the multimeter's selector. The needle drawing and
// the hint sentences both read these tables.

#include <array>
#include <string_view>

#include "model/meter_kinds.h"
#include "model/multimeter_dial.h"
#include "model/records.h"
#include "model/type_keys.h"

namespace amp {

// The list of the hint text that a meter's sentence joins.
enum class MeterGroup { Voltmeter, Galvanometer, Ammeter };

struct MeterKind {
  Kind kind;
  int body_picture;  // entry of component_pictures
  int window_face;   // entry of meter_face_pictures, the face of its enlarged window
  MeterGroup group;
  bool centre_zero;    // the galvanometer: no current puts the needle at mid-scale
  bool reads_voltage;  // voltage (word 26) against word 14, else current (word 24) against word 12
  bool dual_range;     // a low-range post between its "−" post and its high-range one
};

inline constexpr std::array<MeterKind, 5> kMeterKinds{{
    {Kind::Galvanometer, 18, 1, MeterGroup::Galvanometer, true, false, false},
    {Kind::Ammeter, 19, 4, MeterGroup::Ammeter, false, false, false},
    {Kind::TwoRangeAmmeter, 21, 2, MeterGroup::Ammeter, false, false, true},
    {Kind::Voltmeter, 20, 5, MeterGroup::Voltmeter, false, true, false},
    {Kind::TwoRangeVoltmeter, 22, 3, MeterGroup::Voltmeter, false, true, true},
}};
static_assert(rows_name_kinds_that(kMeterKinds,
                                   [](Kind kind) { return meter_role(kind) != MeterRole::None; }));

// The needle meter of `kind`, or null for any other kind.
const MeterKind* find_meter_kind(Kind kind);

// The meter's reading (current or voltage) and its range.
double meter_reading(const ComponentRecord& meter, const MeterKind& kind);
double meter_range(const ComponentRecord& meter, const MeterKind& kind);
// Sets the reading word the meter shows to 0 (a meter outside the circuit).
void zero_meter_reading(ComponentRecord& meter, const MeterKind& kind);

}  // namespace amp
