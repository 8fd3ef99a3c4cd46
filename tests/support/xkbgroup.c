/*
 * Locks the core keyboard's XKB group through a checked latch-lock request, freeing any error xcb
 * returns; yields 1 on error, else flushes and yields 0.
 */
#include "xkbgroup.h"

#include <stdlib.h>
#include <xcb/xcb.h>
#include <xcb/xkb.h>

int pm_lock_xkb_group(void *connection, unsigned group)
{
    xcb_connection_t *c = connection;
    xcb_generic_error_t *error =
        xcb_request_check(c, xcb_xkb_latch_lock_state_checked(c, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 1, (uint8_t)group, 0,
                                                              0, 0));
    if (error) {
        free(error);
        return 1;
    }
    xcb_flush(c);
    return 0;
}
