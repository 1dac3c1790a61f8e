# Installs the PellumMathematics component of a configured build tree into a scratch prefix, then configures,
# builds and runs the outside projects `consumer/` and `camera/` against it, and runs the installed pellum-eval.
#
#   cmake -DBUILD_DIR=<tree> -DWORK_DIR=<scratch> -DGENERATOR=Ninja -DCXX_COMPILER=g++ -DBUILD_TYPE=Release
#         [-DCXX_FLAGS=...] [-DLINKER_FLAGS=...] -P run_package_test.cmake
foreach(required BUILD_DIR WORK_DIR GENERATOR CXX_COMPILER)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "run_package_test.cmake needs -D${required}=...")
  endif()
endforeach()

# Configures and builds the outside project in folder `name` against the package, runs its executable of the
# same name and checks that it exits with 0 and prints `expected`.
function(check_project name expected)
  set(build "${WORK_DIR}/${name}-build")
  run_step("configuring the outside project ${name}"
    "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}" -B "${build}" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}")
  run_step("building the outside project ${name}" "${CMAKE_COMMAND}" --build "${build}")
  execute_process(COMMAND "${build}/${name}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "the outside project ${name} printed \"${out}\" (status ${status}, ${err}), "
                        "expected \"${expected}\"")
  endif()
endfunction()

function(run_step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}\n${err}")
  endif()
endfunction()

set(prefix "${WORK_DIR}/prefix")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

run_step("building the package's targets"
  "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target mathematics text pellum-eval)
run_step("installing the package"
  "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --component PellumMathematics --prefix "${prefix}")

foreach(installed
    "include/Pellum/Mathematics.h"
    "include/Pellum/Mathematics/SoftFloat.h"
    "include/Pellum/Mathematics/MathGeometry.h"
    "include/Pellum/Mathematics/Quaternion.h"
    "include/Pellum/Mathematics/RigidTransform.h"
    "include/text/Culture.h"
    "bin/pellum-eval")
  if(NOT EXISTS "${prefix}/${installed}")
    message(FATAL_ERROR "the package lacks ${installed}")
  endif()
endforeach()

file(GLOB_RECURSE config_files "${prefix}/*/PellumMathematicsConfig.cmake")
if(NOT config_files)
  message(FATAL_ERROR "the package lacks PellumMathematicsConfig.cmake")
endif()

set(expected "sum=3E999999 quotient=3EAAAAAA remainder=40400000 one=1\n")
string(APPEND expected "pi=40490FDB dot=42000000 exp2=3F317218 length=40A00000\n")
string(APPEND expected "hash=550D7456 wide=212AF6DE lz=31 t=4 pick=8\n")
check_project(consumer "${expected}")

# The camera project: view and projection matrices of a camera looking at a target.
set(expected "view 3F72DCE8 BDC344E9 3E9A5FB3 00000000 B2400000 3F74161F 3E9A5FB3 00000000")
string(APPEND expected " BEA1E89C BE9273AE 3F678F8A 00000000 34400000 BF74161B C0DDE98F 3F800000\n")
string(APPEND expected "projection 3F7914C4 00000000 00000000 00000000 00000000 3FDD67CC 00000000 00000000")
string(APPEND expected " 00000000 00000000 BF80419A BF800000 00000000 00000000 BE4D0148 00000000\n")
string(APPEND expected "target 32D33890 33678F8C 3F78C93A side 3E16339A\n")
check_project(camera "${expected}")

file(WRITE "${WORK_DIR}/eval-input.txt"
  "add 3DCCCCCD 3E4CCCCD\nfrom_int32 -3\nmath.lerp 00000000 40000000 3F000000\n")
execute_process(COMMAND "${prefix}/bin/pellum-eval" INPUT_FILE "${WORK_DIR}/eval-input.txt"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out STREQUAL "3E999999\nC0400000\n3F800000\n")
  message(FATAL_ERROR "the installed pellum-eval printed \"${out}\" (status ${status}, ${err})")
endif()
message(STATUS "package installed, found and used from ${prefix}")
