#pragma once

#include <cstdint>

// The numbers are those of the database.
enum class ProcedureType : int32_t { Sid, Star, ApproachTransition, FinalApproach };
