#pragma once
// What a computation looks up about a component list: each component's
// kind, what its role and idealness make of it, and the positions by name.
// All of it follows from the names and type keys (the typed identity is
// settled from them, model/part_identity.h) and, for a general ammeter,
// whether it has no resistance (it then reads as an ideal one); other
// values leave it as it was, so a recompute can take the catalog of the
// last one (describes()) instead of making it again.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compute/kept_texts.h"
#include "compute/text_index.h"
#include "model/one_based.h"
#include "model/records.h"
#include "model/type_keys.h"

namespace amp {

// A kind as one bit of a set of kinds.
constexpr std::uint32_t kind_bit(Kind kind) { return std::uint32_t{1} << kind_index(kind); }
static_assert(kKindCount < 32);

// What a component's role and idealness make of it.
enum PartFact : std::uint8_t {
  kSourcePart = 1,          // the power source (PartRole::Source)
  kIdealAmmeterPart = 2,    // an ideal ammeter or galvanometer (reads_as_ideal_ammeter)
  kIdealVoltmeterPart = 4,  // an ideal voltmeter
  kGeneralMeterPart = 8,    // not ideal in any way (Ideal::No)
  kMultimeterPart = 16,     // the multimeter (PartRole::Multimeter)
};

class ComponentCatalog {
 public:
  explicit ComponentCatalog(const OneBased<ComponentRecord>& components);
  // The index views the catalog's own copies of the names.
  ComponentCatalog(const ComponentCatalog&) = delete;
  ComponentCatalog& operator=(const ComponentCatalog&) = delete;

  // True when `components` have, in order, the names and type keys this
  // catalog was made from, and their general ammeters as much resistance
  // as made them read as ideal or not.
  bool describes(const OneBased<ComponentRecord>& components) const;

  // Unique to this catalog among all made while the program runs (never 0):
  // a position found in it is valid wherever it is the catalog in use.
  std::uint64_t serial() const { return serial_; }

  // The number of components catalogued.
  std::size_t size() const { return kinds_.size(); }

  // Every component's kind and PartFact bits, by 0-based position: for
  // loops that write bytes, which the compiler must take to alias the
  // catalog's own lists.
  std::span<const Kind> kinds() const { return kinds_; }
  std::span<const std::uint8_t> facts() const { return facts_; }

  // The kind of the component at 1-based `position`.
  Kind kind(std::size_t position) const { return kinds_[position - 1]; }
  // True when the component at `position` has any of `facts` (PartFact bits).
  bool has_fact(std::size_t position, unsigned facts) const { return (facts_[position - 1] & facts) != 0; }

  // The positions of the components of `kind`, in list order.
  std::span<const std::size_t> positions(Kind kind) const {
    const std::size_t k = kind_index(kind);
    return std::span<const std::size_t>(by_kind_).subspan(kind_start_[k],
                                                          kind_start_[k + 1] - kind_start_[k]);
  }

  // The first component named `name`; 0 when none is.
  std::size_t first_named(std::string_view name) const;
  // The first component that is the power source; 0 when none is.
  std::size_t first_source() const { return first_source_; }
  // True when no two components have the same name.
  bool names_unique() const { return names_unique_; }
  // The kinds of all components together (kind_bit).
  std::uint32_t kinds_present() const { return kinds_present_; }
  // True when some component has any of `facts` (PartFact bits).
  bool any_has_fact(unsigned facts) const { return (facts_named_ & facts) != 0; }
  // The next component after `position` with its name; 0 when none is.
  std::size_t next_same_name(std::size_t position) const { return next_same_name_[position]; }
  // The same for every 1-based position (and 0 at 0): for loops that
  // write components, which the compiler must take to alias the catalog.
  std::span<const std::size_t> next_same_names() const { return next_same_name_; }
  // The kinds (kind_bit) among the components named as the first one at
  // `first`, which is the first so named.
  std::uint32_t kinds_named(std::size_t first) const { return kinds_named_[first]; }
  // The same by every 1-based position (0 at a position not the first so named).
  std::span<const std::uint32_t> kinds_named() const { return kinds_named_; }

 private:
  std::uint64_t serial_;
  std::vector<std::string> names_;             // viewed by first_
  KeptTexts described_;                        // the name and type key of each component
  std::vector<Kind> kinds_;                    // by 0-based position
  std::vector<std::uint8_t> facts_;            // PartFact bits, by 0-based position
  std::vector<std::size_t> general_ammeters_;  // 1-based positions of the general ammeters
  std::vector<std::size_t> by_kind_;           // positions grouped by kind, each group in list order
  std::array<std::size_t, kKindCount + 2> kind_start_{};  // kind k's group starts at kind_start_[k]
  TextIndex first_;                                       // name -> first position
  std::vector<std::size_t> next_same_name_;               // by 1-based position, 0 at the end
  std::vector<std::uint32_t> kinds_named_;                // by the 1-based position of the first so named
  std::size_t first_source_ = 0;
  std::uint8_t facts_named_ = 0;     // the PartFact bits of every component together
  std::uint32_t kinds_present_ = 0;  // kind_bit of every kind listed
  bool names_unique_ = true;
};

}  // namespace amp
