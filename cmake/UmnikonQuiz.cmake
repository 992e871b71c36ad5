# umnikon_add_quiz(<name> SOURCE <test.toml>) builds one quiz executable that
# carries the test compiled from <test.toml>.
function(umnikon_add_quiz name)
endfunction()
