#pragma once

// Lets the C library keep the local time zone it has read instead of checking the zone
// file again at every conversion of a local date-time (which Qt does through it, about
// a dozen times for each record read). When TZ is not set, it is set to name the system's
// zone file, which is what the library reads without it. Call first thing in main, before
// any thread starts. A zone the system changes while the program runs is taken at the
// next start; a TZ set by the user is left as it is.
void pinLocalTimeZone();
