#pragma once

#include "opdrachtregel.h"

// --pdf and --koppeling: a job's plan or link, without a window, for a
// script or the office's batch work. Status 0 only when done; otherwise a
// Dutch line on standard error, and no file written.
int zonderScherm(const Opdracht &opdracht, int argc, char *argv[]);
