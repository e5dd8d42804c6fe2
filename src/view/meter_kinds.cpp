/*
 * Finds a needle meter's row in kMeterKinds and lets its reads_voltage flag choose the record
 * words for reading and range.
 */
#include "view/meter_kinds.h"

namespace amp {

const MeterKind* find_meter_kind(Kind kind) {
  for (const MeterKind& meter : kMeterKinds) {
    if (meter.kind == kind) return &meter;
  }
  return nullptr;
}

double meter_reading(const ComponentRecord& meter, const MeterKind& kind) {
  return kind.reads_voltage ? meter.voltage : meter.current;
}

double meter_range(const ComponentRecord& meter, const MeterKind& kind) {
  return kind.reads_voltage ? meter.word14 : meter.word12;
}

// The conditional yields a reference, so the assignment changes the record itself.
void zero_meter_reading(ComponentRecord& meter, const MeterKind& kind) {
  (kind.reads_voltage ? meter.voltage : meter.current) = 0.0;
}

}  // namespace amp
