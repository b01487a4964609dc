// Reading the shared state by name: the state dump, the per-frame traces and the
// state hash of the headless tool, the golden traces and the tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class ScalarKind { Float64, Float32, Int16, Int32, String };

struct ScalarRef {
    const char* name;
    ScalarKind kind;
    void* address;
};

struct ArrayRef {
    const char* name;
    ScalarKind kind;  // of one element (never String)
    const void* data;
    size_t bytes;
    int extent1;  // the first index varies fastest
    int extent2;  // 1 for an array of one index
};

const std::vector<ScalarRef>& SharedScalars();
const std::vector<ArrayRef>& SharedArrays();
// The scalar as a JSON value (numbers exactly, strings quoted); false if unknown.
bool ScalarJson(const std::string& name, std::string& json);
// Every scalar as one JSON object.
std::string SharedStateJson();
// FNV-1a over the values of the shared state: every scalar and every array element.
uint64_t SharedStateHash();
// The named shared array as a JSON list, nested by its second index where it has
// one; false if no array has that name.
bool ArrayJson(const std::string& name, std::string& json);
std::string JsonQuote(const std::string& text);
