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
    const void* data;
    size_t bytes;
    ScalarKind kind;  // of each element
    int extent1;      // the first index's extent (varying fastest)
    int extent2;      // the second index's extent, 1 for a one-index array
};

const std::vector<ScalarRef>& SharedScalars();
const std::vector<ArrayRef>& SharedArrays();
// The scalar as a JSON value (numbers exactly, strings quoted); false if unknown.
bool ScalarJson(const std::string& name, std::string& json);
// Every scalar as one JSON object.
std::string SharedStateJson();
// The array as a JSON list, nested by its second index where it has one; false if
// unknown.
bool ArrayJson(const std::string& name, std::string& json);
// FNV-1a over the values of the shared state: every scalar and every array element.
uint64_t SharedStateHash();
std::string JsonQuote(const std::string& text);
