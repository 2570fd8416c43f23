#pragma once

#include "helpers/EnumNames.h"

namespace helpers {

// How a source stat value is combined with a target value.
enum class TransferType {
    PLUS = 0,
    MINUS = 1,
    PLUS_PERCENT = 2,
    MINUS_PERCENT = 3,
    STRING = 4,
    SKILL = 5,
};

constexpr auto EnumNames(TransferType) {
    return MakeEnumNames<TransferType>("TransferType", {
        {TransferType::PLUS, "PLUS"},
        {TransferType::MINUS, "MINUS"},
        {TransferType::PLUS_PERCENT, "PLUS_PERCENT"},
        {TransferType::MINUS_PERCENT, "MINUS_PERCENT"},
        {TransferType::STRING, "STRING"},
        {TransferType::SKILL, "SKILL"},
    });
}

// The role in which a stat record is mapped for a transfer.
enum class TransferDataParameterType {
    SOURCE = 0,
    TARGET = 1,
    RET = 2,
};

constexpr auto EnumNames(TransferDataParameterType) {
    return MakeEnumNames<TransferDataParameterType>("TransferDataParameterType", {
        {TransferDataParameterType::SOURCE, "SOURCE"},
        {TransferDataParameterType::TARGET, "TARGET"},
        {TransferDataParameterType::RET, "RET"},
    });
}

}  // namespace helpers
