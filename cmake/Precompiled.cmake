# Most of a file's compile time goes into the same few library headers. The instrumented builds read those once; the
# release build does not, and so notices a missing #include.
option(KRENFALL_PRECOMPILE "Precompile the common library headers" OFF)

set(KRENFALL_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <ranges> <set> <span> <string>
    <variant> <vector> <fmt/core.h> <glm/ext/matrix_float4x4.hpp> <glm/ext/quaternion_common.hpp>
    <glm/ext/quaternion_float.hpp> <glm/geometric.hpp>)

# krenfall_precompile(target [headers...]): the common headers, and these besides.
function(krenfall_precompile target)
    if(KRENFALL_PRECOMPILE)
        target_precompile_headers(${target} PRIVATE ${KRENFALL_COMMON_HEADERS} ${ARGN})
    endif()
endfunction()
