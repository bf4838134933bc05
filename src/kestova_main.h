#pragma once

// The application's entry point; the host program hands it its arguments.
int kestovaMain(int argc, char** argv);
