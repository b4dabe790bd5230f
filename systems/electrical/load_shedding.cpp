// Radio load-shedding selector (RADIO APRES DELESTAGE): on batteries alone the DC
// network keeps radio set 1 (PP.23) with the selector at 1, radio set 2 (PP.24) otherwise.
#include "module/cockpit_controls.h"
#include "module/elements.h"
#include "module/gauge_definition.h"
#include "module/state.h"

namespace zentavio {

namespace {
constexpr uint8_t keep_set_1 = 1;
constexpr uint8_t keep_set_2 = 0;
}  // namespace

ZV_GAUGE(radio_delest_tz,
         {.width_mm = 139,
          .callback = on_pre_update([](GAUGEHDR& g) {
              const bool set_1 = state.load_shed_selector == keep_set_1;
              set_shown(g, 1, set_1);
              set_shown(g, 2, !set_1);
          })},
         elements({
             background(18736, transparent | luminous),
             icon(20752, {48, 31}, transparent | erase),           // turned to set 1
             icon(20768, {66, 31}, transparent | erase | hidden),  // turned to set 2
         }),
         areas({
             area({38, 16, 30, 40}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.load_shed_selector, keep_set_1); }),
             area({68, 16, 30, 40}, CURSOR_HAND, MOUSE_LEFTSINGLE, [] { move_switch(state.load_shed_selector, keep_set_2); }),
         }));

}  // namespace zentavio
