<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="it">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Quadrante dell&apos;orologio</source>
        <translation>Циферблат часов</translation>
    </message>
    <message>
        <source>Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il sole sul numero. Esc: rimetti il sole al suo posto.</source>
        <translation>Стрелки влево и вправо: переноси солнце с числа на число. Enter или пробел: положи солнце на число. Esc: верни солнце на место.</translation>
    </message>
    <message>
        <source>Senso antiorario</source>
        <translation>Против часовой стрелки</translation>
    </message>
    <message>
        <source>Senso orario</source>
        <translation>По часовой стрелке</translation>
    </message>
    <message>
        <source>Giusto: faccina contenta</source>
        <translation>Верно: весёлое лицо</translation>
    </message>
    <message>
        <source>Sbagliato: faccina triste</source>
        <translation>Неверно: грустное лицо</translation>
    </message>
    <message>
        <source>Tentativi: %1</source>
        <translation>Попытки: %1</translation>
    </message>
    <message>
        <source>Punteggio: %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>Scelta: senso antiorario</source>
        <translation>Выбор: против часовой стрелки</translation>
    </message>
    <message>
        <source>Scelta: senso orario</source>
        <translation>Выбор: по часовой стрелке</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: il server grafico da usare (xcb, wayland, offscreen).</source>
        <translation>Qt: графический сервер (xcb, wayland, offscreen).</translation>
    </message>
    <message>
        <source>Qt: il display X da aprire.</source>
        <translation>Qt: дисплей X, который нужно открыть.</translation>
    </message>
    <message>
        <source>Qt: il plugin del tema del desktop da usare.</source>
        <translation>Qt: модуль темы рабочего стола.</translation>
    </message>
    <message>
        <source>Qt: un plugin di input da caricare.</source>
        <translation>Qt: модуль ввода, который нужно загрузить.</translation>
    </message>
    <message>
        <source>Qt: la posizione della finestra sullo schermo.</source>
        <translation>Qt: положение окна на экране.</translation>
    </message>
    <message>
        <source>Qt: la sessione da ripristinare (indicata da un gestore di sessione).</source>
        <translation>Qt: сеанс для восстановления (его передаёт диспетчер сеансов).</translation>
    </message>
    <message>
        <source>Qt: accettata, ma il gioco usa sempre il proprio stile.</source>
        <translation>Qt: принимается, но игра всегда в своём стиле.</translation>
    </message>
    <message>
        <source>Qt: accettata, ma la finestra del gioco non viene mai specchiata.</source>
        <translation>Qt: принимается, но окно игры никогда не отражается.</translation>
    </message>
    <message>
        <source>Un gioco dell&apos;orologio per bambini piccoli: ruotare la lancetta di un quarto di giro.
Le opzioni qui sotto valgono solo per questo avvio; le impostazioni salvate restano come sono.</source>
        <translation>Игра с часами для маленьких детей: поверни стрелку на четверть оборота.
Параметры ниже действуют только при этом запуске; сохранённые настройки не меняются.</translation>
    </message>
    <message>
        <source>Occupa tutto lo schermo e tiene il bambino nel gioco; Ctrl+Alt+Q lo chiude.</source>
        <translation>Занимает весь экран и не выпускает ребёнка из игры; Ctrl+Alt+Q закрывает её.</translation>
    </message>
    <message>
        <source>Gioca senza suoni.</source>
        <translation>Играть без звуков.</translation>
    </message>
    <message>
        <source>Una voce legge le domande e le risposte.</source>
        <translation>Голос читает вопросы и ответы.</translation>
    </message>
    <message>
        <source>Porta il sole con due clic: uno lo prende, il successivo lo lascia.</source>
        <translation>Переносить солнце двумя щелчками: первый берёт, следующий кладёт.</translation>
    </message>
    <message>
        <source>Mostra queste opzioni ed esce.</source>
        <translation>Показать эти параметры и выйти.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Lingue: %1</source>
        <translation>Языки: %1</translation>
    </message>
    <message>
        <source>Argomento inatteso &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>&apos;%1 --help&apos; mostra le opzioni.</source>
        <translation>«%1 --help» показывает параметры.</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>schermo</source>
        <translation>дисплей</translation>
    </message>
    <message>
        <source>geometria</source>
        <translation>геометрия</translation>
    </message>
    <message>
        <source>sessione</source>
        <translation>сеанс</translation>
    </message>
    <message>
        <source>Gioca in questa lingua solo per questo avvio (%1; help le elenca).</source>
        <translation>Играть на этом языке только при этом запуске (%1; help покажет список).</translation>
    </message>
    <message>
        <source>codice</source>
        <translation>код</translation>
    </message>
    <message>
        <source>Gioca con i sensori: one, l&apos;evidenziazione avanza da sola e il sensore sceglie; two, il primo sensore la fa avanzare e il secondo sceglie; off, senza sensori.</source>
        <translation>Играть с кнопками: one — выделение движется само, а кнопка выбирает; two — первая кнопка двигает его, а вторая выбирает; off — без кнопок.</translation>
    </message>
    <message>
        <source>--switch vuole one, two o off, non &apos;%1&apos;.</source>
        <translation>--switch принимает one, two или off, а не «%1».</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quartigiro - di Quartigiro contributors</source>
        <translation>Quartigiro - авторы Quartigiro</translation>
    </message>
    <message>
        <source>RUOTA LA LANCETTA  DI ...</source>
        <translation>ПОВЕРНИ СТРЕЛКУ НА ...</translation>
    </message>
    <message>
        <source>° in </source>
        <translation>° </translation>
    </message>
    <message>
        <source>SENSO
ORARIO</source>
        <translation>ПО
ЧАСОВОЙ
СТРЕЛКЕ</translation>
    </message>
    <message>
        <source>SENSO
ANTIORARIO</source>
        <translation>ПРОТИВ
ЧАСОВОЙ
СТРЕЛКИ</translation>
    </message>
    <message>
        <source>GIOCA</source>
        <translation>ИГРАЙ</translation>
    </message>
    <message>
        <source>TENTATIVI</source>
        <translation>ПОПЫТКИ</translation>
    </message>
    <message>
        <source>PUNTEGGIO</source>
        <translation>ОЧКИ</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>НАЧНИ</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>ВЫЙДИ</translation>
    </message>
    <message>
        <source>Clicca sul bottone GIOCA. Compare una lancetta rossa che termina con il sole. In alto a destra compare la consegna: devi sempre ruotare la lancetta di un quarto di giro, dalla posizione di partenza, ma a volte in senso orario, altre volte in senso antiorario. Clicca sul sole e, sempre tenendo premuto il tasto sinistro del mouse, trascinalo  sul numero giusto e quindi rilascia il mouse. Una lancetta verde seguirà il sole, mentre la lancetta rossa resterà al suo posto. Quando  ritieni di essere sul numero giusto rilascia il tasto del mouse. Se  indovini,  acquisti un punto, se  sbagli,  perdi un punto. Per un altro tentativo, premi di nuovo il pulsante GIOCA. Per iniziare un nuovo gioco, premi AGGIORNA, per uscire premi ESCI</source>
        <translation>Нажми на кнопку ИГРАЙ. Появится красная стрелка с солнцем на конце. Вверху справа написано, что нужно сделать: всегда поворачивай стрелку на четверть оборота от того места, где она стоит, иногда по часовой стрелке, иногда против часовой стрелки. Нажми на солнце, держи левую кнопку мыши и перетащи солнце на нужное число. Зелёная стрелка идёт за солнцем, а красная остаётся на месте. Когда думаешь, что ты на нужном числе, отпусти кнопку мыши. Если угадал, получаешь очко. Если ошибся, теряешь очко. Чтобы попробовать ещё раз, снова нажми ИГРАЙ. Чтобы начать новую игру, нажми НАЧНИ. Чтобы выйти, нажми ВЫЙДИ.</translation>
    </message>
</context>
<context>
    <name>KioskWindow</name>
    <message>
        <source>Modalità chiosco: il gioco occupa tutto lo schermo.</source>
        <translation>Режим киоска: игра занимает весь экран.</translation>
    </message>
</context>
<context>
    <name>LinkAccessible</name>
    <message>
        <source>Apre il sito nel browser.</source>
        <translation>Открывает сайт в браузере.</translation>
    </message>
    <message>
        <source>Apri il sito</source>
        <translation>Открыть сайт</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Ruota la lancetta di un quarto di giro</source>
        <translation>Поверни стрелку на четверть оборота</translation>
    </message>
    <message>
        <source>Quartigiro è un gioco per bambini dai cinque ai sette anni che imparano a leggere l&apos;orologio. Una lancetta rossa indica un numero con un sole: trascina il sole di un quarto di giro, in senso orario o antiorario come dice la figura.</source>
        <translation>Quartigiro — игра для детей пяти–семи лет, которые учатся узнавать время по часам. Красная стрелка показывает на число с солнцем: перетащи солнце на четверть оборота, по часовой стрелке или против часовой стрелки, как показывает картинка.</translation>
    </message>
    <message>
        <source>Se indovini guadagni un punto e vedi una faccina contenta; se sbagli perdi un punto. Si gioca con il mouse, con un dito sullo schermo o con la tastiera, e un lettore di schermo dice ogni domanda e ogni risposta.</source>
        <translation>За верный ответ — одно очко и весёлое личико, за неверный — минус очко. Играть можно мышью, пальцем на экране или с клавиатуры, а программа чтения с экрана произносит каждый вопрос и каждый ответ.</translation>
    </message>
    <message>
        <source>Il gioco non chiede di leggere né di scrivere, non raccoglie dati e non usa la rete. A scuola si prepara una volta per tutti: senza suoni, in modalità chiosco o con il sole portato con due clic.</source>
        <translation>Игра не требует умения читать и писать, не собирает данные и не выходит в сеть. В школе её настраивают один раз для всех: без звука, в режиме киоска или с переносом солнца двумя щелчками.</translation>
    </message>
    <message>
        <source>La lancetta rossa indica l&apos;8 e il sole aspetta di essere girato in senso orario</source>
        <translation>Красная стрелка показывает на 8, а солнце ждёт, когда его повернут по часовой стрелке</translation>
    </message>
    <message>
        <source>La prima versione. Si gioca con il mouse, con un dito o con la tastiera, anche con un lettore di schermo. Un secondo avvio porta in primo piano la finestra del gioco già aperto.</source>
        <translation>Первая версия. Играть можно мышью, пальцем или с клавиатуры, в том числе с программой чтения с экрана. Повторный запуск выводит на передний план окно уже открытой игры.</translation>
    </message>
    <message>
        <source>Gioco dell&apos;orologio</source>
        <translation>Игра с часами</translation>
    </message>
    <message>
        <source>Ruota la lancetta di un quarto di giro e impara a leggere l&apos;orologio</source>
        <translation>Поверни стрелку на четверть оборота и научись узнавать время</translation>
    </message>
    <message>
        <source>orologio;ore;lancetta;quarto;orario;antiorario;bambini;scuola;</source>
        <translation>часы;время;стрелка;четверть;по часовой стрелке;против часовой стрелки;дети;школа;</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Нет значения после «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неожиданное значение после «%1».</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>quartigiro: %1=&quot;%2&quot; non è un valore valido; si gioca senza</source>
        <translation>quartigiro: %1=&quot;%2&quot; — недопустимое значение; игра идёт без него</translation>
    </message>
    <message>
        <source>quartigiro: con %1 la finestra non sta nello schermo; si gioca alla grandezza che ci sta</source>
        <translation>quartigiro: при %1 окно не помещается на экране; игра идёт в размере, который помещается</translation>
    </message>
    <message>
        <source>quartigiro: -qwindowgeometry &quot;%1&quot; non sta nello schermo; si gioca a &quot;%2&quot;</source>
        <translation>quartigiro: -qwindowgeometry &quot;%1&quot; не помещается на экране; игра идёт в &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quartigiro: %1 non si può leggere; valgono le scelte predefinite</source>
        <translation>quartigiro: не удаётся прочитать %1; действуют настройки по умолчанию</translation>
    </message>
    <message>
        <source>quartigiro: %1 non si può scrivere; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: не удаётся записать %1; выбор действует до конца игры</translation>
    </message>
    <message>
        <source>non è tutto in formato INI; vale solo ciò che si è potuto leggere</source>
        <translation>не всё в формате INI; действует только то, что удалось прочитать</translation>
    </message>
    <message>
        <source>%1 deve valere true o false; vale la scelta predefinita</source>
        <translation>%1 должно быть true или false; действует значение по умолчанию</translation>
    </message>
    <message>
        <source>quartigiro: %1 non è un file ordinario; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 — не обычный файл; действуют настройки по умолчанию</translation>
    </message>
    <message>
        <source>quartigiro: %1 supera i %2 KB; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 больше %2 КБ; действуют настройки по умолчанию</translation>
    </message>
    <message>
        <source>quartigiro: né XDG_CONFIG_HOME né HOME indicano una cartella; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: ни XDG_CONFIG_HOME, ни HOME не указывают папку; выбор действует до конца игры</translation>
    </message>
    <message>
        <source>%1 deve valere off, one o two; vale la scelta predefinita</source>
        <translation>%1 должно быть off, one или two; действует значение по умолчанию</translation>
    </message>
    <message>
        <source>%1 deve essere un numero di secondi da %2 a %3</source>
        <translation>%1 должно быть числом секунд от %2 до %3</translation>
    </message>
    <message>
        <source>%1; vale la scelta predefinita</source>
        <translation>%1; действует значение по умолчанию</translation>
    </message>
    <message>
        <source>%1; vale %2</source>
        <translation>%1; действует %2</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Impostazioni</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Звуки</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Voce (non disponibile in questa lingua)</source>
        <translation>Голос (нет для этого языка)</translation>
    </message>
    <message>
        <source>Porta il sole con due clic</source>
        <translation>Переносить солнце двумя щелчками</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>non si può salvare: vale fino all&apos;uscita</source>
        <translation>не удаётся сохранить: действует до выхода</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Sensori</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Nessun sensore</source>
        <translation>Без кнопки</translation>
    </message>
    <message>
        <source>Un sensore: la scelta evidenziata avanza da sola</source>
        <translation>Одна кнопка: выделение движется само</translation>
    </message>
    <message>
        <source>Due sensori: il primo fa avanzare, il secondo sceglie</source>
        <translation>Две кнопки: первая двигает, вторая выбирает</translation>
    </message>
    <message>
        <source>Tempo per ogni scelta</source>
        <translation>Время на каждый выбор</translation>
    </message>
</context>
<context>
    <name>SoundAndVoice</name>
    <message>
        <source>%1: niente suoni (%2)</source>
        <translation>%1: без звуков (%2)</translation>
    </message>
    <message>
        <source>%1: niente voce (%2)</source>
        <translation>%1: без голоса (%2)</translation>
    </message>
</context>
<context>
    <name>SpeechClient</name>
    <message>
        <source>%1: nessun servizio di sintesi vocale (%2); la voce tace</source>
        <translation>%1: нет службы синтеза речи (%2); голос молчит</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>sull&apos;%1</source>
        <translation>на числе %1</translation>
    </message>
    <message>
        <source>sul %1</source>
        <translation>на числе %1</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso orario.</source>
        <translation>Солнце %1. Поверни его на четверть оборота по часовой стрелке.</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso antiorario.</source>
        <translation>Солнце %1. Поверни его на четверть оборота против часовой стрелки.</translation>
    </message>
    <message>
        <source>Giusto! Punteggio %1.</source>
        <translation>Верно! Очки: %1.</translation>
    </message>
    <message>
        <source>Sbagliato. Punteggio %1.</source>
        <translation>Неверно. Очки: %1.</translation>
    </message>
    <message>
        <source>Il sole è tornato %1.</source>
        <translation>Солнце снова %1.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1: il bus di sessione non ha risposto; questa è una partita a sé</source>
        <translation>%1: шина сеанса не ответила; эта игра идёт отдельно</translation>
    </message>
    <message>
        <source>%1: il gioco già avviato non ha risposto; questa è una partita a sé</source>
        <translation>%1: уже запущенная игра не ответила; эта игра идёт отдельно</translation>
    </message>
    <message>
        <source>%1: lingua sconosciuta &apos;%2&apos;; si gioca in italiano</source>
        <extracomment>The game goes on in the language of this translation.</extracomment>
        <translation>%1: неизвестный язык «%2»; игра идёт на русском</translation>
    </message>
</context>
<context>
    <name>StartUpFailure</name>
    <message>
        <source>(%1 non impostato)</source>
        <translation>(%1 не задана)</translation>
    </message>
    <message>
        <source>su %1 &quot;%2&quot;</source>
        <translation>на %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>un server X11 %1</source>
        <translation>X11-сервер %1</translation>
    </message>
    <message>
        <source>un compositor Wayland %1</source>
        <translation>композитор Wayland %1</translation>
    </message>
    <message>
        <source>lo schermo &quot;%1&quot;</source>
        <translation>экран &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: nessuno schermo disponibile (provati: %2)</source>
        <translation>%1: нет доступного экрана (пробовали: %2)</translation>
    </message>
    <message>
        <source>, poi </source>
        <translation>, затем </translation>
    </message>
    <message>
        <source>%1: impossibile avviare la grafica (manca il supporto per &quot;%2&quot;)</source>
        <translation>%1: не удаётся запустить графику (нет поддержки &quot;%2&quot;)</translation>
    </message>
</context>
</TS>
