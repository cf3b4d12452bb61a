/* The catalogue language: titles, element and macro definitions with their
   child lines of five depths, attributes, values, notes and examples, each
   followed by its property clause. Conflict-free; the actions build the
   catalogue's model objects. */
%{
#include "model/kind_names_enum.h"
%}
%token Identifier IntegerLiteral StringLiteral
%token Car0_1 Car0_N Car1 Car1_N CarN Malformed_Cardinality UnknownToken
%token A_ BLUE CCCCCE_ CCCCE_ CCCE_ CCCG_ CCCM_ CCCCM_ CCCCCM_ CCE_ CCG_ CCM_ CE_ CG_ CM_
%token EQ_1 GT_0 UDB ZOS Dots E_ FLUOR GREY I2_ INTEGER ISO I_ MYSQL PGSQL RMAN TNSNAMES NTZ M_
%token NUMBER ORA STRING TSQL T1_ T2_ T3_ T4_ V_ EMPTY TRUE_ FALSE_ CI LC UC UNQUOTED QUOTED
%token Q_QUOTED U_QUOTED B_QUOTED N_QUOTED G_QUOTED E_QUOTED MYSQL_QUOTED DLR_QUOTED X_
%token STMT DECL EXPR POSITIVE STRICT_POSITIVE WITH_CONTEXT STOP_ SYB
%token LOW_PRECEDENCE HIGH_PRECEDENCE
%start input
%%
input : entries
      ;
entries : entry
        | entries entry
        ;
entry : title
      | elemdef
      | macrodef
      | STOP_ { return GLR_ACCEPT; }
      ;

title : T1_ StringLiteral notes { $$ = keep(new XSpecsTitle($2, $3, 1)); catalog($$); }
      | T2_ StringLiteral notes { $$ = keep(new XSpecsTitle($2, $3, 2)); catalog($$); }
      | T3_ StringLiteral notes { $$ = keep(new XSpecsTitle($2, $3, 3)); catalog($$); }
      | T4_ StringLiteral notes { $$ = keep(new XSpecsTitle($2, $3, 4)); catalog($$); }
      ;

elemdef : E_ name opt_tag def_clause notes body examples
          { $$ = keep(new XSpecsElement($2, $3, $4, $5, body_part($6, 0), body_part($6, 1), body_part($6, 2), $7));
            catalog($$); }
        ;

macrodef : M_ name def_clause notes kids1x
           { int rc = macro_definition($$, $2, $3, $4, $5); if (rc != 0) return rc; }
         ;

/* A body: values, attributes and children, kept apart until the element is built. */
body : /* empty */ { $$ = make_body(nullptr, nullptr, nullptr); }
     | attrs { $$ = make_body(nullptr, $1.value, nullptr); }
     | attrs kids1x { $$ = make_body(nullptr, $1.value, $2.value); }
     | kids1x { $$ = make_body(nullptr, nullptr, $1.value); }
     | values { $$ = make_body($1.value, nullptr, nullptr); }
     | values attrs { $$ = make_body($1.value, $2.value, nullptr); }
     ;

examples : /* empty */ { $$ = nullptr; }
         | examplelist
         ;
examplelist : example { XSpecsExampleList* l = keep(new XSpecsExampleList()); l->AddExample($1); $$ = l; }
            | examplelist example { list_of<XSpecsExampleList>($1)->AddExample($2); }
            ;
example : X_ StringLiteral example_kind opt_context note_clause
          { $$ = keep(new XSpecsExample($2, example_given($3), example_word($3), $4, $5)); }
        ;
example_kind : /* empty */ { $$ = absent(); }
             | StringLiteral
             | DECL
             | EXPR
             | STMT
             ;
opt_context : /* empty */ { $$ = absent(); }
            | WITH_CONTEXT
            ;

/* Child lines of each depth. kidsN is a possibly empty list, kidsNx a non-empty one. */
kids1x : kid1 { $$ = new_item_list($1); }
       | kids1x kid1 { list_of<XSpecsItemList>($1)->AddItem($2); }
       ;
kid1 : CE_ name opt_tag item_clause notes body1 { $$ = child_element($2, $3, $4, $5, $6); }
     | CM_ name item_clause notes kids2 { $$ = keep(new XSpecsMacro($2, $3, $4, $5)); }
     | CG_ group_clause notes kids2 { $$ = keep(new XSpecsGroup($1, $2, $3, $4)); }
     ;
body1 : /* empty */ { $$ = make_body(nullptr, nullptr, nullptr); }
      | attrs { $$ = make_body(nullptr, $1.value, nullptr); }
      | attrs kids2x { $$ = make_body(nullptr, $1.value, $2.value); }
      | kids2x { $$ = make_body(nullptr, nullptr, $1.value); }
      | values { $$ = make_body($1.value, nullptr, nullptr); }
      | values attrs { $$ = make_body($1.value, $2.value, nullptr); }
      ;
kids2 : /* empty */ { $$ = absent(); }
      | kids2x
      ;
kids2x : kid2 { $$ = new_item_list($1); }
       | kids2x kid2 { list_of<XSpecsItemList>($1)->AddItem($2); }
       ;
kid2 : CCE_ name opt_tag item_clause notes body2 { $$ = child_element($2, $3, $4, $5, $6); }
     | CCM_ name item_clause notes kids3 { $$ = keep(new XSpecsMacro($2, $3, $4, $5)); }
     | CCG_ group_clause notes kids3 { $$ = keep(new XSpecsGroup($1, $2, $3, $4)); }
     ;
body2 : /* empty */ { $$ = make_body(nullptr, nullptr, nullptr); }
      | attrs { $$ = make_body(nullptr, $1.value, nullptr); }
      | attrs kids3x { $$ = make_body(nullptr, $1.value, $2.value); }
      | kids3x { $$ = make_body(nullptr, nullptr, $1.value); }
      | values { $$ = make_body($1.value, nullptr, nullptr); }
      | values attrs { $$ = make_body($1.value, $2.value, nullptr); }
      ;
kids3 : /* empty */ { $$ = absent(); }
      | kids3x
      ;
kids3x : kid3 { $$ = new_item_list($1); }
       | kids3x kid3 { list_of<XSpecsItemList>($1)->AddItem($2); }
       ;
kid3 : CCCE_ name opt_tag item_clause notes body3 { $$ = child_element($2, $3, $4, $5, $6); }
     | CCCM_ name item_clause notes kids4 { $$ = keep(new XSpecsMacro($2, $3, $4, $5)); }
     | CCCG_ group_clause notes kids4 { $$ = keep(new XSpecsGroup($1, $2, $3, $4)); }
     ;
body3 : /* empty */ { $$ = make_body(nullptr, nullptr, nullptr); }
      | attrs { $$ = make_body(nullptr, $1.value, nullptr); }
      | attrs kids4x { $$ = make_body(nullptr, $1.value, $2.value); }
      | kids4x { $$ = make_body(nullptr, nullptr, $1.value); }
      | values { $$ = make_body($1.value, nullptr, nullptr); }
      | values attrs { $$ = make_body($1.value, $2.value, nullptr); }
      ;
kids4 : /* empty */ { $$ = absent(); }
      | kids4x
      ;
kids4x : kid4 { $$ = new_item_list($1); }
       | kids4x kid4 { list_of<XSpecsItemList>($1)->AddItem($2); }
       ;
kid4 : CCCCE_ name opt_tag item_clause notes body4 { $$ = child_element($2, $3, $4, $5, $6); }
     | CCCCM_ name item_clause notes kids5 { $$ = keep(new XSpecsMacro($2, $3, $4, $5)); }
     ;
body4 : /* empty */ { $$ = make_body(nullptr, nullptr, nullptr); }
      | attrs { $$ = make_body(nullptr, $1.value, nullptr); }
      | attrs kids5x { $$ = make_body(nullptr, $1.value, $2.value); }
      | kids5x { $$ = make_body(nullptr, nullptr, $1.value); }
      | values { $$ = make_body($1.value, nullptr, nullptr); }
      | values attrs { $$ = make_body($1.value, $2.value, nullptr); }
      ;
kids5 : /* empty */ { $$ = absent(); }
      | kids5x
      ;
kids5x : kid5 { $$ = new_item_list($1); }
       | kids5x kid5 { list_of<XSpecsItemList>($1)->AddItem($2); }
       ;
kid5 : CCCCCE_ name opt_tag item_clause notes body5 { $$ = child_element($2, $3, $4, $5, $6); }
     | CCCCCM_ name item_clause notes { $$ = keep(new XSpecsMacro($2, $3, $4, absent())); }
     ;
body5 : /* empty */ { $$ = make_body(nullptr, nullptr, nullptr); }
      | attrs { $$ = make_body(nullptr, $1.value, nullptr); }
      | values { $$ = make_body($1.value, nullptr, nullptr); }
      | values attrs { $$ = make_body($1.value, $2.value, nullptr); }
      ;

attrs : attr { XSpecsAttributeList* l = keep(new XSpecsAttributeList()); l->AddAttribute($1); $$ = l; }
      | attrs attr { list_of<XSpecsAttributeList>($1)->AddAttribute($2); }
      ;
attr : A_ name item_clause notes values { $$ = keep(new XSpecsAttribute($2, $3, $4, $5)); }
     ;
values : value { XSpecsValueList* l = keep(new XSpecsValueList()); l->AddValue($1); $$ = l; }
       | values value { list_of<XSpecsValueList>($1)->AddValue($2); }
       ;
value : V_ StringLiteral value_clause notes { $$ = keep(new XSpecsValue(absent(), $2, $3, $4)); }
      | V_ value_type value_clause notes { $$ = keep(new XSpecsValue(absent(), $2, $3, $4)); }
      | V_ CI StringLiteral value_clause notes { $$ = keep(new XSpecsValue($2, $3, $4, $5)); }
      | V_ quoting STRING value_clause notes { $$ = keep(new XSpecsValue($2, $3, $4, $5)); }
      | V_ EMPTY value_clause notes { $$ = keep(new XSpecsValue(absent(), $2, $3, $4)); }
      ;
value_type : STRING | INTEGER | NUMBER | POSITIVE | STRICT_POSITIVE | TRUE_ | FALSE_
           ;
quoting : QUOTED | UNQUOTED | MYSQL_QUOTED | N_QUOTED | G_QUOTED | B_QUOTED | Q_QUOTED | U_QUOTED
        | E_QUOTED | LC | UC | DLR_QUOTED
        ;

notes : /* empty */ { $$ = absent(); }
      | notelist
      ;
notelist : I_ StringLiteral note_clause
           { XSpecsInfoList* l = keep(new XSpecsInfoList()); l->AddInfo(info($2, $3)); $$ = l; }
         | I2_ StringLiteral note_clause
           { XSpecsInfoList* l = keep(new XSpecsInfoList()); l->AddInfo2(info($2, $3)); $$ = l; }
         | notelist I_ StringLiteral note_clause { list_of<XSpecsInfoList>($1)->AddInfo(info($3, $4)); }
         | notelist I2_ StringLiteral note_clause { list_of<XSpecsInfoList>($1)->AddInfo2(info($3, $4)); }
         ;

/* Names: an identifier, or any single other token taken as a name. */
name : Identifier
     | error { $$ = name_from_token($1); }
     ;
opt_tag : /* empty */ { $$ = absent(); }
        | '$' name { XSpecsNameTag* t = keep(new XSpecsNameTag()); t->SetName($2); $$ = t; }
        | '$' name '(' name ')'
          { XSpecsNameTag* t = keep(new XSpecsNameTag()); t->SetName($2); t->AddParam($4); $$ = t; }
        ;

/* Clause parts. */
versions : IntegerLiteral { $$ = keep(new XSpecsVersion($1, absent())); }
         | IntegerLiteral '-' IntegerLiteral { $$ = keep(new XSpecsVersion($1, $3)); }
         | '-' IntegerLiteral { $$ = keep(new XSpecsVersion(absent(), $2)); }
         ;
opt_versions : /* empty */ { $$ = absent(); }
             | versions
             ;
language : ORA | TSQL | MYSQL | UDB | ZOS | ISO | SYB | PGSQL | RMAN | TNSNAMES | NTZ
         ;
card : Car0_1 | Car0_N | Car1 | Car1_N | CarN
     ;
opt_card : /* empty */ { $$ = absent(); }
         | card
         ;
colour : BLUE | GREY
       ;
opt_colour : /* empty */ { $$ = absent(); }
           | colour
           ;
opt_fluor : /* empty */ { $$ = absent(); }
          | FLUOR StringLiteral { $$ = $2; }
          ;
opt_dots : /* empty */ { $$ = absent(); }
         | Dots
         ;

/* Definition clause ("E:", "M:"). */
def_clause : def_props opt_fluor { $$ = finish_set($1, absent(), $2); }
           ;
def_props : /* empty */ { $$ = new_set(); }
          | lang_list
          | versions opt_colour { $$ = set_of(keep(new XSpecsProperty(absent(), absent(), $1, $2))); }
          | colour { $$ = set_of(keep(new XSpecsProperty(absent(), absent(), absent(), $1))); }
          ;
lang_list : lang_entry { $$ = set_of($1.value); }
          | lang_list ',' lang_entry { set($1)->AddProperty($3); }
          ;
lang_entry : language opt_versions opt_colour { $$ = keep(new XSpecsProperty($1, absent(), $2, $3)); }
           ;

/* Item clause (child lines, macro references, attributes). */
item_clause : opt_dots item_props opt_fluor { $$ = finish_set($2, $1, $3); }
            ;
item_props : /* empty */ { $$ = new_set(); }
           | card_lang_list
           | plain_props
           ;
plain_props : card opt_versions opt_colour { $$ = set_of(keep(new XSpecsProperty(absent(), $1, $2, $3))); }
            | versions opt_colour { $$ = set_of(keep(new XSpecsProperty(absent(), absent(), $1, $2))); }
            | colour { $$ = set_of(keep(new XSpecsProperty(absent(), absent(), absent(), $1))); }
            ;
card_lang_list : card_lang_entry { $$ = set_of($1.value); }
               | card_lang_list ',' card_lang_entry { set($1)->AddProperty($3); }
               ;
card_lang_entry : language opt_card opt_versions opt_colour { $$ = keep(new XSpecsProperty($1, $2, $3, $4)); }
                ;

/* Group clause. */
group_clause : group_mark group_props opt_fluor { int rc = group_check($$, $1, $2, $3); if (rc != 0) return rc; }
             ;
group_mark : EQ_1 | GT_0
           ;
group_props : /* empty */ { $$ = new_set(); }
            | plain_props
            | card_lang_list
            ;

/* Value clause. */
value_clause : opt_dots def_props opt_fluor { $$ = finish_set($2, $1, $3); }
             ;

/* Note clause: a property without language last. */
note_clause : note_plain note_langs { $$ = note_set($1, $2); }
            ;
note_plain : /* empty */ { $$ = absent(); }
           | versions opt_colour { $$ = keep(new XSpecsProperty(absent(), absent(), $1, $2)); }
           | colour { $$ = keep(new XSpecsProperty(absent(), absent(), absent(), $1)); }
           ;
note_langs : /* empty */ { $$ = new_set(); }
           | lang_list
           ;
%%
