# Finds one JDK for both sides of the bridge: jni.h + libjvm (opened at run time) for the engine
# and javac for the host classes. They must come from the same JDK, or javac may emit class files
# the embedded JVM cannot load.
include_guard(GLOBAL)

if(NOT VELMORA_JDK_HOME)
  set(_velmora_jdk "")
  if(JAVA_HOME)
    set(_velmora_jdk "${JAVA_HOME}")
  elseif(DEFINED ENV{JAVA_HOME} AND IS_DIRECTORY "$ENV{JAVA_HOME}")
    file(TO_CMAKE_PATH "$ENV{JAVA_HOME}" _velmora_jdk)
  else()
    # Debian keeps no default-java link here; follow javac on PATH back to its JDK.
    find_program(_velmora_javac_on_path javac)
    if(_velmora_javac_on_path)
      file(REAL_PATH "${_velmora_javac_on_path}" _velmora_javac_real)
      get_filename_component(_velmora_jdk "${_velmora_javac_real}" DIRECTORY)
      get_filename_component(_velmora_jdk "${_velmora_jdk}" DIRECTORY)
    endif()
  endif()
  if(NOT EXISTS "${_velmora_jdk}/include/jni.h")
    message(FATAL_ERROR "No JDK found (looked at '${_velmora_jdk}'): set VELMORA_JDK_HOME or JAVA_HOME")
  endif()
  set(VELMORA_JDK_HOME "${_velmora_jdk}" CACHE PATH "JDK used for jni.h, libjvm and javac")
endif()

find_program(VELMORA_JAVAC javac PATHS "${VELMORA_JDK_HOME}/bin" NO_DEFAULT_PATH REQUIRED)
