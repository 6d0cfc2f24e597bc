# The ten programs and their twenty executables. scripts/run reads the names from here too.
set(PROGRAMS
    # folder       program    for COM1    for COM2
    "controller    pilot      pilot       pilot"
    "clock_setters meridian   meridian    meridian"
    "clock_setters compass    compass     compass"
    "clock_setters sextant    sextant1    sextant2"
    "clock_setters gnomon     gnomon1     gnomon2"
    "clock_setters sundial    sundial1    sundial"
    "counters      hourglass  hourglass1  hourglass2"
    "counters      almanac    almanac     almanac"
    "address_tools beacon     beacon1     beacon2"
    "address_tools muster     muster1     muster2")

# Builds every program for `port` (com1 or com2) at the path `device`, into bin/<port> of the
# current build folder. The targets are named <prefix><port>_<name> and listed in `targets_variable`.
function(add_programs prefix port device targets_variable)
  string(TOUPPER ${port} PORT)
  set(targets "")
  foreach(row IN LISTS PROGRAMS)
    separate_arguments(row UNIX_COMMAND "${row}")
    list(POP_FRONT row folder program name_for_com1 name_for_com2)
    set(name ${name_for_${port}})
    set(target ${prefix}${port}_${name})
    set(build_data ${CMAKE_CURRENT_BINARY_DIR}/build_data/${target}.cpp)

    if(NOT TARGET ${program}_main)
      add_library(${program}_main OBJECT ${PROJECT_SOURCE_DIR}/${folder}/${program}_main.cpp)
      target_link_libraries(${program}_main PUBLIC ${folder})
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/build_data.cpp.in ${build_data} @ONLY)
    add_executable(${target} ${build_data})
    target_link_libraries(${target} PRIVATE ${program}_main)
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${name}
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bin/${port})
    list(APPEND targets ${target})
  endforeach()
  set(${targets_variable} ${targets} PARENT_SCOPE)
endfunction()
