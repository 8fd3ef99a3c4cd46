#ifndef PELLMELL_XKBGROUP_H
#define PELLMELL_XKBGROUP_H

#ifdef __cplusplus
extern "C" {
#endif

/* Locks the core keyboard's layout group on the X connection, as a group
   switch key does; xdotool puts the group back after every key it sends.
   xcb's xkb.h does not compile as C++, hence C. Returns 0 on success. */
int pm_lock_xkb_group(void *connection, unsigned group);

#ifdef __cplusplus
}
#endif

#endif
