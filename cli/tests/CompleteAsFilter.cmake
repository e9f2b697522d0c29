# Runs stubwright-cli complete as an editor does, on any platform (under wine too): a unit
# through standard input, its own output once more, a file in place, a CR LF unit, and a broken
# unit given back as it was. Usage: cmake -DPROGRAM= -DEMULATOR= -DUNITS= -DWORK= -P this
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_complete input out_var code_var)
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} complete -I ${UNITS} ${ARGN}
                    INPUT_FILE ${input} OUTPUT_FILE ${WORK}/output ERROR_VARIABLE err
                    RESULT_VARIABLE code)
    file(READ ${WORK}/output out)
    set(${out_var} "${out}" PARENT_SCOPE)
    set(${code_var} "${code}" PARENT_SCOPE)
    set(last_error "${err}" PARENT_SCOPE)
endfunction()

# expect(MESSAGE CONDITION...)
function(expect message)
    if(NOT (${ARGN}))
        message(FATAL_ERROR "${message}")
    endif()
endfunction()

run_complete(${UNITS}/ObjfpcUnit.pas completed code)
expect("complete failed (${code}): ${last_error}" code EQUAL 0)
string(FIND "${completed}" "procedure TIncluded.FromInclude;\nvar i:Integer;\nbegin\n" at)
expect("no body for the include file's method" NOT at EQUAL -1)
file(READ ${UNITS}/ObjfpcUnit.pas original)
string(LENGTH "${original}" original_length)
string(LENGTH "${completed}" completed_length)
expect("nothing added" completed_length GREATER original_length)

file(WRITE ${WORK}/Completed.pas "${completed}")
run_complete(${WORK}/Completed.pas again code)
expect("a second run changed the unit" again STREQUAL completed)

configure_file(${UNITS}/ObjfpcUnit.pas ${WORK}/ObjfpcUnit.pas COPYONLY)
configure_file(${UNITS}/ObjfpcDeclarations.inc ${WORK}/ObjfpcDeclarations.inc COPYONLY)
run_complete(${UNITS}/ObjfpcUnit.pas ignored code ${WORK}/ObjfpcUnit.pas --in-place)
file(READ ${WORK}/ObjfpcUnit.pas in_place)
expect("--in-place wrote another text (${code}): ${last_error}" in_place STREQUAL completed)

file(WRITE ${WORK}/Lines.pas
     "unit Lines;\r\ninterface\r\ntype\r\n  TA = class\r\n    procedure P;\r\n  end;\r\n"
     "implementation\r\nend.\r\n")
run_complete(${WORK}/Lines.pas lines code)
# file(READ) drops carriage returns from text: the line ends are compared as bytes.
file(READ ${WORK}/output lines_bytes HEX)
file(WRITE ${WORK}/expected "implementation\r\n\r\nprocedure TA.P;\r\nvar i:Integer;\r\nbegin\r\n")
file(READ ${WORK}/expected expected_bytes HEX)
string(FIND "${lines_bytes}" "${expected_bytes}" at)
expect("CR LF not kept: ${lines_bytes}" NOT at EQUAL -1)

file(WRITE ${WORK}/Broken.pas "unit Broken;\ninterface\ntype\n  TA = class\n    procedure (;\n")
run_complete(${WORK}/Broken.pas broken code)
file(READ ${WORK}/Broken.pas broken_input)
expect("a broken unit gave ${code}" code EQUAL 3)
expect("a broken unit was not given back" broken STREQUAL broken_input)
string(FIND "${last_error}" ":5:15: expected a name, found '('" at)
expect("no position in: ${last_error}" NOT at EQUAL -1)
